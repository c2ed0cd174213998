// The whole game when the system gives no thread at all: the images decode and the audio device
// opens in place, and the game starts, plays and ends with status 0.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/game_globals.h"
#include "assets/sound_mgr.h"
#include "core/thread_start.h"
#include "mojo/audio/audio_device.h"
#include "support/game_harness.h"
#include "world/entity_mgr.h"

namespace {

class RefusedThreads : public testing::Test {
protected:
    void TearDown() override { core::RefuseThreadStartsForTesting(0); }
};

TEST_F(RefusedThreads, GameStartsPlaysAndEndsWithStatusZero) {
    core::RefuseThreadStartsForTesting(core::kEveryThreadStart);
    GameHarness game;
    EXPECT_TRUE(mojo::audio_detail::AudioDeviceOpen());

    ASSERT_TRUE(game.CapturedFrame());
    EXPECT_EQ(game.State(), StateMenu);
    EXPECT_EQ(game.Pixel(400, 200), ToRgba(harness_colour::kStartGame));

    game.StartGame();
    const auto click = std::find_if(SoundMgr->sounds.begin(), SoundMgr->sounds.end(),
                                    [](const CSound& s) { return s.name == "menuClick"; });
    ASSERT_NE(click, SoundMgr->sounds.end());
    ASSERT_NE(click->sound, nullptr);
    EXPECT_NE(click->sound->BufferId(), 0u);
    EXPECT_TRUE(click->channel->IsPlaying());

    game.KeyDown(mojo::Key::Right);
    game.Frame();
    ASSERT_TRUE(game.CapturedFrame());
    game.KeyUp(mojo::Key::Right);
    EXPECT_EQ(ShipMgr->player->x, 412.0f);
    EXPECT_EQ(game.Pixel(412, 568), ToRgba(harness_colour::kShip));

    game.Tap(mojo::Key::Escape);  // back to the menu, then out
    ASSERT_GT(game.FramesUntil([&] { return game.State() == StateMenu; }, 10), 0);
    game.Tap(mojo::Key::Escape);
    game.Frame();
    try {
        game.Frame();
        ADD_FAILURE() << "the program did not end";
    } catch (const ProgramEnded& ended) {
        EXPECT_EQ(ended.status, 0);
    }
}

}  // namespace
