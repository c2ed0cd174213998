// The audio device when the system gives no thread to open it on: the first sound opens it in
// place, and sounds load and play as before.

#include <AL/al.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "support/audio_test_wav.h"
#include "core/thread_start.h"
#include "mojo/audio/audio_device.h"
#include "mojo/audio/channel.h"
#include "mojo/audio/sound.h"

namespace {

TEST(AudioDeviceRefused, OpensInPlaceAndSoundsPlay) {
    audio_test::PreferNullAudioDriver();
    core::RefuseThreadStartsForTesting(core::kEveryThreadStart);
    mojo::OpenAudioDeviceInBackground();
    // Nothing opens it until it is needed, and nothing is left waiting for a thread.
    EXPECT_FALSE(mojo::audio_detail::AudioDeviceOpen());

    const std::string path = audio_test::WriteTone("refused.wav", {});
    const auto sound = mojo::Sound::Load(path);
    std::remove(path.c_str());
    core::RefuseThreadStartsForTesting(0);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(mojo::audio_detail::AudioDeviceOpen());
    EXPECT_EQ(alIsBuffer(static_cast<ALuint>(sound->BufferId())), AL_TRUE);
    mojo::Channel channel;
    channel.PlaySound(sound.get(), true);
    EXPECT_TRUE(channel.IsPlaying());
}

}  // namespace
