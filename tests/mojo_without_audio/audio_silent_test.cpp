#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "core/clock.h"
#include "mojo/audio/channel.h"
#include "mojo/audio/sound.h"
#include "support/audio_test_wav.h"

namespace {

// No usable driver: OpenAL cannot open a device. The process must run on, silently, with
// channels that keep time as if they played. The device is opened once per process, so the
// driver is taken away for the whole of this one, before any test, however the tests are run.
class NoAudioDriver : public testing::Environment {
public:
    void SetUp() override { setenv("ALSOFT_DRIVERS", "no-such-driver", 1); }
};
[[maybe_unused]] testing::Environment* const noAudioDriver =
    testing::AddGlobalTestEnvironment(new NoAudioDriver);

class AudioSilent : public testing::Test {
protected:
    void SetUp() override { core::UseManualClock(1000); }
    void TearDown() override { core::UseSteadyClock(); }
};

TEST_F(AudioSilent, SoundsLoadWithoutBuffersAndChannelsKeepTime) {
    const std::string path = audio_test::WriteTone("silent.wav", {.seconds = 0.5});
    const auto sound = mojo::Sound::Load(path);
    std::remove(path.c_str());
    EXPECT_FALSE(mojo::AudioAvailable());
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->BufferId(), 0u);
    EXPECT_NEAR(sound->GetDuration(), 0.5, 1e-3);

    mojo::Channel once;
    mojo::Channel loop;
    EXPECT_EQ(once.SourceId(), 0u);
    once.PlaySound(sound.get(), false);
    loop.PlaySound(sound.get(), true);
    EXPECT_TRUE(once.IsPlaying());
    core::AdvanceManualClock(499);
    EXPECT_TRUE(once.IsPlaying());
    core::AdvanceManualClock(1);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());

    // Playing again starts the time over; a stop ends it.
    core::AdvanceManualClock(300);
    once.PlaySound(sound.get(), false);
    core::AdvanceManualClock(300);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_NEAR(once.PlaybackSeconds(), 0.3, 1e-9);
    EXPECT_NEAR(loop.PlaybackSeconds(), 0.1, 1e-9);  // 1.1 s into a loop of 0.5 s
    once.StopPlayback();
    loop.StopPlayback();
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_FALSE(loop.IsPlaying());
    EXPECT_EQ(once.PlaybackSeconds(), 0.0);
}

TEST_F(AudioSilent, FailuresStillGiveNoSound) {
    EXPECT_EQ(mojo::Sound::Load(audio_test::TempPath("absent.wav")), nullptr);
    mojo::Channel channel;
    channel.PlaySound(nullptr, false);
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_FALSE(mojo::AudioAvailable());
}

}  // namespace
