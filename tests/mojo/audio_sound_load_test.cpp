#include <AL/al.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "audio_test_wav.h"
#include "core/asset_path.h"
#include "mojo/audio/sound.h"

namespace {

using audio_test::ToneWav;

struct LoadCase {
    const char* name;
    ToneWav wav;
    int expectedChannels;  // as OpenAL holds it
};

class AudioLoad : public testing::Test {
protected:
    void SetUp() override { audio_test::PreferNullAudioDriver(); }
};

TEST_F(AudioLoad, EveryLayoutBecomesSixteenBitMonoOrStereo) {
    ASSERT_TRUE(mojo::AudioAvailable());
    const LoadCase cases[] = {
        {"pcm16_mono", {.formatTag = 1, .bits = 16, .channels = 1, .rate = 22050}, 1},
        {"pcm16_stereo", {.formatTag = 1, .bits = 16, .channels = 2, .rate = 44100}, 2},
        {"pcm8_mono", {.formatTag = 1, .bits = 8, .channels = 1, .rate = 11025}, 1},
        {"float_stereo", {.formatTag = 3, .bits = 32, .channels = 2, .rate = 48000}, 2},
        {"pcm16_5_1", {.formatTag = 1, .bits = 16, .channels = 6, .rate = 22050}, 2},
    };
    for (const LoadCase& c : cases) {
        const std::string path = audio_test::WriteTone(std::string(c.name) + ".wav", c.wav);
        const auto sound = mojo::Sound::Load(path);
        std::remove(path.c_str());
        ASSERT_NE(sound, nullptr) << c.name;
        EXPECT_NEAR(sound->GetDuration(), c.wav.seconds, 1e-3) << c.name;
        const auto buffer = static_cast<ALuint>(sound->BufferId());
        ASSERT_NE(buffer, 0u) << c.name;
        ALint channels = 0, bits = 0, frequency = 0, size = 0;
        alGetBufferi(buffer, AL_CHANNELS, &channels);
        alGetBufferi(buffer, AL_BITS, &bits);
        alGetBufferi(buffer, AL_FREQUENCY, &frequency);
        alGetBufferi(buffer, AL_SIZE, &size);
        EXPECT_EQ(channels, c.expectedChannels) << c.name;
        EXPECT_EQ(bits, 16) << c.name;
        EXPECT_EQ(frequency, c.wav.rate) << c.name;
        const auto frames = static_cast<ALint>(c.wav.seconds * c.wav.rate);
        EXPECT_EQ(size, frames * c.expectedChannels * 2) << c.name;
    }
}

TEST_F(AudioLoad, UnreadableFilesGiveNoSound) {
    const std::string good = audio_test::ToneWavBytes({});
    struct FailCase {
        const char* file;
        std::string bytes;
    };
    const FailCase cases[] = {
        {"empty.wav", ""},
        {"garbage.wav", "this is not a RIFF file at all, just text"},
        {"header_only.wav", good.substr(0, 20)},
        {"truncated.wav", audio_test::ToneWavBytes({.dropBytes = 4000})},
        {"valid_but_ogg.ogg", good},
        {"no_extension", good},
    };
    for (const FailCase& c : cases) {
        const std::string path = audio_test::TempPath(c.file);
        audio_test::WriteFile(path, c.bytes);
        EXPECT_EQ(mojo::Sound::Load(path), nullptr) << c.file;
        std::remove(path.c_str());
    }
    EXPECT_EQ(mojo::Sound::Load(audio_test::TempPath("missing.wav")), nullptr);
    EXPECT_EQ(mojo::Sound::Load(""), nullptr);
}

TEST_F(AudioLoad, AssetSchemeAndUpperCaseExtensionLoad) {
    const std::string folder = audio_test::TempPath("assets/");
    std::remove(folder.c_str());
    ASSERT_EQ(system(("mkdir -p '" + folder + "sounds'").c_str()), 0);
    audio_test::WriteFile(folder + "sounds/BEEP2.WAV", audio_test::ToneWavBytes({.seconds = 0.25}));
    core::SetAssetRootForTesting(folder);
    const auto sound = mojo::Sound::Load("asset::sounds/BEEP2.WAV");
    // The scheme never climbs out of its folder.
    const auto outside = mojo::Sound::Load("asset::sounds/../sounds/BEEP2.WAV");
    core::SetAssetRootForTesting("");
    std::remove((folder + "sounds/BEEP2.WAV").c_str());
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->GetDuration(), 0.25, 1e-3);
    EXPECT_EQ(outside, nullptr);
}

// The device opened in the background is the one sounds and channels then use, whichever asks
// first; asking to open it again changes nothing.
TEST_F(AudioLoad, DeviceOpenedInTheBackgroundServesSoundsAndChannels) {
    mojo::OpenAudioDeviceInBackground();
    const std::string path = audio_test::WriteTone("background.wav", {});
    const auto sound = mojo::Sound::Load(path);
    std::remove(path.c_str());
    ASSERT_NE(sound, nullptr);
    EXPECT_NE(sound->BufferId(), 0u);
    mojo::OpenAudioDeviceInBackground();
    ASSERT_TRUE(mojo::AudioAvailable());
    mojo::Channel channel;
    channel.PlaySound(sound.get(), true);
    EXPECT_TRUE(channel.IsPlaying());
    EXPECT_EQ(alIsBuffer(static_cast<ALuint>(sound->BufferId())), AL_TRUE);
}

}  // namespace
