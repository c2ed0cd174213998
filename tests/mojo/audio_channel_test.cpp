/*
 * Plays generated tones through mojo::Channel and checks playing state, position and attached
 * buffer as OpenAL reports them. Each tone is written as a WAV file, loaded with mojo::Sound::Load
 * and its file removed at once, so the sound plays from what Load kept. Offset queries the source
 * directly, and WaitFor polls until playback has moved, since the mixer runs in real time.
 */
#include <AL/al.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "mojo/audio/channel.h"
#include "mojo/audio/sound.h"
#include "support/audio_test_wav.h"

namespace {

using namespace std::chrono_literals;

// The channels run on OpenAL Soft's null driver: a real mixer that plays in real time into
// nothing, so positions and states move as with a sound card.
class AudioChannel : public testing::Test {
protected:
    void SetUp() override {
        audio_test::PreferNullAudioDriver();
        // The null driver is requested before any use of the device, as the helper requires.
        ASSERT_TRUE(mojo::AudioAvailable());
    }

    static std::unique_ptr<mojo::Sound> Tone(const char* name, double seconds) {
        const std::string path = audio_test::WriteTone(name, {.seconds = seconds});
        auto sound = mojo::Sound::Load(path);
        std::remove(path.c_str());
        return sound;
    }

    static float Offset(const mojo::Channel& channel) {
        ALfloat seconds = -1.0f;
        // Starts at -1 so a query that writes nothing stays below any positive threshold a test
        // waits for.
        alGetSourcef(static_cast<ALuint>(channel.SourceId()), AL_SEC_OFFSET, &seconds);
        return seconds;
    }

    template <typename Predicate>
    static bool WaitFor(Predicate done, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        // The predicate is checked before the clock, so a condition already met returns true even
        // past the limit; otherwise it polls every 5 ms.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }
};

TEST_F(AudioChannel, PlayingAgainStartsOverFromTheBeginning) {
    const auto sound = Tone("restart.wav", 3.0);
    ASSERT_NE(sound, nullptr);
    mojo::Channel channel;
    ASSERT_NE(channel.SourceId(), 0u);
    channel.PlaySound(sound.get(), false);
    // Waits until over 0.3 s of the 3 s tone has played, so a restart shows as the offset falling
    // below 0.15 s.
    ASSERT_TRUE(WaitFor([&] { return Offset(channel) > 0.3f; }, 3000ms));
    channel.PlaySound(sound.get(), false);
    EXPECT_TRUE(channel.IsPlaying());
    EXPECT_LT(Offset(channel), 0.15f);
    EXPECT_EQ(channel.CurrentSound(), sound.get());
}

TEST_F(AudioChannel, StopSilencesAtOnceAndASilentChannelStaysSilent) {
    const auto sound = Tone("stop.wav", 0.2);
    ASSERT_NE(sound, nullptr);
    mojo::Channel channel;
    // Stopping a channel that never played is allowed and leaves it silent.
    channel.StopPlayback();
    EXPECT_FALSE(channel.IsPlaying());
    channel.PlaySound(sound.get(), true);
    EXPECT_TRUE(channel.IsPlaying());
    EXPECT_TRUE(channel.IsLooping());
    channel.StopPlayback();
    EXPECT_FALSE(channel.IsPlaying());
    // Checked again later so a late mixer update cannot bring the looping sound back.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(AudioChannel, OnceEndsByItselfAndLoopGoesOn) {
    const auto sound = Tone("short.wav", 0.15);
    ASSERT_NE(sound, nullptr);
    mojo::Channel once;
    mojo::Channel loop;
    once.PlaySound(sound.get(), false);
    loop.PlaySound(sound.get(), true);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_FALSE(once.IsLooping());
    // Generous limit: a loaded machine may run the mixer late, never early.
    EXPECT_TRUE(WaitFor([&] { return !once.IsPlaying(); }, 2000ms));
    // 200 ms more is longer than the 0.15 s tone, so the loop is still playing only because it
    // wrapped.
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(loop.IsPlaying());
    // A channel stays usable after its sound ended.
    once.PlaySound(sound.get(), false);
    EXPECT_TRUE(once.IsPlaying());
}

TEST_F(AudioChannel, ChannelsPlayTogether) {
    const auto first = Tone("first.wav", 1.0);
    const auto second = Tone("second.wav", 1.0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    mojo::Channel a;
    mojo::Channel b;
    // Each channel has its own source, so both offsets advance at once.
    ASSERT_NE(a.SourceId(), b.SourceId());
    a.PlaySound(first.get(), false);
    b.PlaySound(second.get(), false);
    ASSERT_TRUE(WaitFor([&] { return Offset(a) > 0.1f; }, 3000ms));
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_TRUE(b.IsPlaying());
    EXPECT_GT(Offset(b), 0.05f);
}

TEST_F(AudioChannel, NullSoundChangesNothing) {
    const auto sound = Tone("keep.wav", 1.0);
    ASSERT_NE(sound, nullptr);
    mojo::Channel channel;
    channel.PlaySound(nullptr, true);
    EXPECT_FALSE(channel.IsPlaying());
    EXPECT_EQ(channel.CurrentSound(), nullptr);
    channel.PlaySound(sound.get(), false);
    // A null sound leaves the sound, the playing state and the looping flag from the call before,
    // false here, unchanged.
    channel.PlaySound(nullptr, true);
    EXPECT_TRUE(channel.IsPlaying());
    EXPECT_FALSE(channel.IsLooping());
    EXPECT_EQ(channel.CurrentSound(), sound.get());
}

TEST_F(AudioChannel, SwitchingSoundsOnOneChannelPlaysTheNewOne) {
    const auto longSound = Tone("long.wav", 2.0);
    const auto shortSound = Tone("brief.wav", 0.1);
    ASSERT_NE(longSound, nullptr);
    ASSERT_NE(shortSound, nullptr);
    mojo::Channel channel;
    channel.PlaySound(longSound.get(), true);
    channel.PlaySound(shortSound.get(), false);
    ALint buffer = 0;
    alGetSourcei(static_cast<ALuint>(channel.SourceId()), AL_BUFFER, &buffer);
    // The short sound's buffer is now attached, and since it was played once rather than looped it
    // ends by itself.
    EXPECT_EQ(static_cast<unsigned>(buffer), shortSound->BufferId());
    EXPECT_TRUE(WaitFor([&] { return !channel.IsPlaying(); }, 2000ms));
}

}  // namespace
