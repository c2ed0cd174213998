/*
 * Tests the sound registry over a fake asset folder. Construction builds seven rows in id order,
 * each with its own channel and a loaded sound, or a null sound when the file fails.
 * StartSoundByName and StopSoundByName act only on the row whose name matches exactly, and only
 * while sound is on. The helpers find rows by name and list the playing rows in table order, so a
 * comparison with PlayingNames also checks that order. The timing test waits for channel states
 * through Eventually instead of sleeping for fixed spans.
 */
#include "assets/sound_mgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "assets/asset_globals.h"
#include "assets/sound_table.h"
#include "support/fake_assets.h"

namespace {

struct ExpectedRow {
    std::string name;
    std::string path;
};

// Same order as the registry's rows, so index i holds id i + 1.
const std::vector<ExpectedRow> kRows = {
    {"ship3", "asset::sounds/beep5.wav"},
    {"ship3shoot", "asset::sounds/zap.wav"},
    {"playerExplode", "asset::sounds/playerExplode.wav"},
    {"menuClick", "asset::sounds/beep2.wav"},
    {"ship3Exp", "asset::sounds/teleport.wav"},
    {"asteroidExp", "asset::sounds/boink1.wav"},
    {"windowsExp", "asset::sounds/boink4.wav"},
};

class SoundMgrTest : public ::testing::Test {
protected:
    void Build() { mgr = std::make_unique<CSoundMgr>(); }

    // A linear search that throws out_of_range for an unknown name, so a mistyped name fails the
    // test instead of reading some other row.
    const CSound& Row(const std::string& name) const {
        for (const CSound& row : mgr->sounds) {
            if (row.name == name) return row;
        }
        throw std::out_of_range(name);
    }

    bool Playing(const std::string& name) const { return Row(name).channel->IsPlaying(); }

    // Names come out in table order whatever order the sounds were started in.
    std::vector<std::string> PlayingNames() const {
        std::vector<std::string> names;
        for (const CSound& row : mgr->sounds) {
            if (row.channel->IsPlaying()) names.push_back(row.name);
        }
        return names;
    }

    // Waits for the condition up to a limit no busy machine should reach.
    template <typename Condition>
    static bool Eventually(Condition condition) {
        // The condition is tested before each deadline check, polling every 2 ms; false comes back
        // only once 60 s have passed with it still false.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    FakeAssetFolder assets;
    std::unique_ptr<CSoundMgr> mgr;
};

TEST_F(SoundMgrTest, BuildsTheSevenRowsInIdOrderWithSoundOn) {
    Build();
    EXPECT_TRUE(mgr->GetSoundOn());
    ASSERT_EQ(mgr->sounds.size(), kRows.size());
    ASSERT_EQ(static_cast<int>(mgr->sounds.size()), NumSounds);
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const CSound& row = mgr->sounds[i];
        SCOPED_TRACE(kRows[i].name);
        EXPECT_EQ(row.id, static_cast<int>(i) + 1);
        EXPECT_EQ(row.name, kRows[i].name);
        EXPECT_EQ(row.path, kRows[i].path);
        ASSERT_NE(row.sound, nullptr);
        ASSERT_NE(row.channel, nullptr);
        // Building loads the sounds but starts none of them.
        EXPECT_FALSE(row.channel->IsPlaying());
    }
}

TEST_F(SoundMgrTest, EachNameStartsAndStopsItsOwnRowOnly) {
    Build();
    for (const ExpectedRow& expected : kRows) {
        SCOPED_TRACE(expected.name);
        mgr->StartSoundByName(expected.name, false);
        // Only the started row plays, and its channel holds that row's own sound object.
        EXPECT_EQ(PlayingNames(), std::vector<std::string>{expected.name});
        EXPECT_EQ(Row(expected.name).channel->CurrentSound(), Row(expected.name).sound.get());
        mgr->StopSoundByName(expected.name);
        EXPECT_TRUE(PlayingNames().empty());
    }
}

TEST_F(SoundMgrTest, NamesMatchExactly) {
    Build();
    // ship3 loops as a marker: since each near-miss name neither starts nor stops anything, ship3
    // must be the only row still playing.
    mgr->StartSoundByName("ship3", true);
    for (const std::string name : {"menuclick", "MENUCLICK", "", "Ship3", "beep2", "ship3 "}) {
        mgr->StartSoundByName(name, false);
        mgr->StopSoundByName(name);
        EXPECT_EQ(PlayingNames(), std::vector<std::string>{"ship3"}) << '"' << name << '"';
    }
}

TEST_F(SoundMgrTest, TheLoopFlagReachesTheChannel) {
    Build();
    mgr->StartSoundByName("ship3", true);
    mgr->StartSoundByName("ship3shoot", false);
    // The flag is applied per start, so two channels can differ in looping.
    EXPECT_TRUE(Row("ship3").channel->IsLooping());
    EXPECT_FALSE(Row("ship3shoot").channel->IsLooping());
}

TEST_F(SoundMgrTest, DifferentSoundsPlayTogether) {
    Build();
    mgr->StartSoundByName("ship3Exp", false);
    mgr->StartSoundByName("asteroidExp", false);
    EXPECT_EQ(PlayingNames(), (std::vector<std::string>{"ship3Exp", "asteroidExp"}));
}

TEST_F(SoundMgrTest, WhileOffNeitherStartNorStopReachesAChannel) {
    Build();
    mgr->StartSoundByName("ship3", true);
    // Turning sound off leaves a running loop playing.
    mgr->SetSoundOn(false);
    EXPECT_FALSE(mgr->GetSoundOn());

    // While off, a stop is ignored as fully as a start.
    mgr->StopSoundByName("ship3");
    mgr->StartSoundByName("menuClick", false);
    mgr->StartSoundByName("playerExplode", false);
    EXPECT_EQ(PlayingNames(), std::vector<std::string>{"ship3"});  // the loop goes on

    mgr->SetSoundOn(true);
    // Requests made while off are not replayed when sound comes back on.
    EXPECT_EQ(PlayingNames(), std::vector<std::string>{"ship3"});  // nothing asked while off
    mgr->StopSoundByName("ship3");
    EXPECT_TRUE(PlayingNames().empty());
}

TEST_F(SoundMgrTest, ALoopAskedForWhileOffIsLost) {
    Build();
    mgr->SetSoundOn(false);
    // A start while off is dropped, not queued for later.
    mgr->StartSoundByName("ship3", true);
    mgr->SetSoundOn(true);
    EXPECT_FALSE(Playing("ship3"));
    mgr->StartSoundByName("ship3", true);
    EXPECT_TRUE(Playing("ship3"));
}

TEST_F(SoundMgrTest, ASoundThatFailedToLoadIsSilentAndTheOthersWork) {
    assets.Remove(FakeAssetFolder::SoundFile("ship3shoot"));
    // The bytes open like a WAV header but are not a valid file, so this row ends up with a null
    // sound, as does the removed one.
    assets.WriteBytes(FakeAssetFolder::SoundFile("menuClick"), "RIFFjunkWAVEfmt ");
    Build();
    EXPECT_EQ(Row("ship3shoot").sound, nullptr);
    EXPECT_EQ(Row("menuClick").sound, nullptr);
    EXPECT_EQ(Row("menuClick").name, "menuClick");
    // The failed row still keeps its name and its channel.
    ASSERT_NE(Row("menuClick").channel, nullptr);
    // Starting every row plays only the five with a loaded sound; the stop that follows, aimed at
    // a failed row, must not disturb the others.
    for (const ExpectedRow& expected : kRows) {
        mgr->StartSoundByName(expected.name, false);
    }
    mgr->StopSoundByName("ship3shoot");
    EXPECT_EQ(PlayingNames(), (std::vector<std::string>{"ship3", "playerExplode", "ship3Exp",
                                                        "asteroidExp", "windowsExp"}));
}

TEST_F(SoundMgrTest, StartingAPlayingSoundStartsItOver) {
    // Two sounds of two seconds; only one is started again once the other is a second in. The
    // mixer plays in real time, late on a busy machine but never early: every wait is for a
    // state, and every check compares the two sounds, which the mixer moves on alike.
    assets.WriteWav(FakeAssetFolder::SoundFile("ship3shoot"), 2.0);
    // Both sounds last 2 s, long enough to check the restart one second in.
    assets.WriteWav(FakeAssetFolder::SoundFile("windowsExp"), 2.0);
    Build();
    const mojo::Channel& restarted = *Row("ship3shoot").channel;
    const mojo::Channel& other = *Row("windowsExp").channel;
    mgr->StartSoundByName("ship3shoot", false);
    mgr->StartSoundByName("windowsExp", false);
    // Both were started together, so when the other reaches 1 s the first one is also about 1 s
    // in.
    ASSERT_TRUE(Eventually([&] { return other.PlaybackSeconds() >= 1.0; }));
    // Starting an already playing row moves its position back to the beginning.
    mgr->StartSoundByName("ship3shoot", false);
    // The restarted one is read first, so the other can only have moved further meanwhile.
    const double restartedAt = restarted.PlaybackSeconds();
    const double otherAt = other.PlaybackSeconds();
    EXPECT_TRUE(Playing("ship3shoot"));
    // e.g. restartedAt 0.02 against otherAt 1.05 gives 1.03; the 0.9 floor leaves 0.1 s for the
    // time between the restart and the reads.
    EXPECT_GE(otherAt - restartedAt, 0.9) << restartedAt << " s against " << otherAt << " s";

    // The other one ends by itself while the restarted one plays on, and its channel stays
    // ready for the next start.
    bool restartedPlaying = false;
    // The other sound ends about one second before the restarted one, so the sample taken in the
    // same poll shows the restarted one still playing.
    ASSERT_TRUE(Eventually([&] {
        restartedPlaying = Playing("ship3shoot");
        return !Playing("windowsExp");
    }));
    EXPECT_TRUE(restartedPlaying);
    // A channel whose sound ran to its end starts again at once.
    mgr->StartSoundByName("windowsExp", false);
    EXPECT_TRUE(Playing("windowsExp"));
}

}  // namespace
