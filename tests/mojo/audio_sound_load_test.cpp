/*
 * Checks mojo::Sound::Load on WAV files built by the audio_test helpers: every accepted layout
 * becomes a 16-bit mono or stereo OpenAL buffer at the file's rate, while damaged, mislabelled or
 * unsupported files, paths that are not regular files and missing paths give null. Damaged headers
 * are made by overwriting fields of a short good tone in place, and peak memory growth is measured
 * while they are refused. Further tests cover the asset scheme with an upper-case extension and a
 * device opened in the background before the first sound.
 */
#include <AL/al.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>

#include "core/asset_path.h"
#include "mojo/audio/channel.h"
#include "mojo/audio/sound.h"
#include "support/audio_test_wav.h"
#include "support/not_a_file.h"

namespace {

using audio_test::ToneWav;

// The canonical 44-byte header's fields, by offset.
constexpr std::size_t kFormatTagAt = 20;
constexpr std::size_t kChannelsAt = 22;
constexpr std::size_t kRateAt = 24;
constexpr std::size_t kBlockAlignAt = 32;
constexpr std::size_t kBitsAt = 34;
// The byte rate at offset 28 has no constant and is never overwritten.
constexpr std::size_t kDataSizeAt = 40;

struct Field {
    // at is a byte offset into the header; value is written little-endian in bytes bytes, 2 or 4
    // to match the field.
    std::size_t at;
    std::uint32_t value;
    int bytes;
};

// A short good tone (22 mono 16-bit frames) with header fields overwritten.
std::string TinyToneWith(std::initializer_list<Field> fields) {
    // 0.001 s at the default 22050 Hz truncates to 22 frames, 44 bytes of data after the header.
    std::string wav = audio_test::ToneWavBytes({.seconds = 0.001});
    for (const Field& f : fields) {
        std::string field;
        audio_test::PutLe(field, f.value, f.bytes);
        // The replacement has the field's own width, so the file length and every other field stay
        // as they were.
        wav.replace(f.at, field.size(), field);
    }
    return wav;
}

struct LoadCase {
    const char* name;
    ToneWav wav;
    // The 5.1 case expects 2: six channels are stored as stereo.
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
        // Duration comes back within 1 ms of what was written.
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
        // Truncated the same way ToneWavBytes counts frames; e.g. the 5.1 case at 0.5 s and 22050
        // Hz gives 11025 frames, stored as 11025 * 2 * 2 = 44100 bytes.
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
    // The .ogg and extensionless files hold the same good WAV bytes, so refusal goes by extension
    // as well as content; data_one_byte_over claims 45 bytes where the 22 frames give 44.
    const FailCase cases[] = {
        {"empty.wav", ""},
        {"garbage.wav", "this is not a RIFF file at all, just text"},
        {"header_only.wav", good.substr(0, 20)},
        {"truncated.wav", audio_test::ToneWavBytes({.dropBytes = 4000})},
        {"valid_but_ogg.ogg", good},
        {"no_extension", good},
        // Headers that claim what the bytes do not hold, or what we never ship.
        {"data_larger_than_file.wav", TinyToneWith({{kDataSizeAt, 0x7FFFFFF0u, 4}})},
        {"data_one_byte_over.wav", TinyToneWith({{kDataSizeAt, 22 * 2 + 1, 4}})},
        {"channels_65535.wav", TinyToneWith({{kChannelsAt, 65535, 2}})},
        {"channels_0.wav", TinyToneWith({{kChannelsAt, 0, 2}, {kBlockAlignAt, 0, 2}})},
        {"channels_9.wav", TinyToneWith({{kChannelsAt, 9, 2}, {kBlockAlignAt, 18, 2}})},
        {"rate_0.wav", TinyToneWith({{kRateAt, 0, 4}})},
        {"rate_4g.wav", TinyToneWith({{kRateAt, 0xFFFFFFFFu, 4}})},
        {"block_align_lies.wav", TinyToneWith({{kBlockAlignAt, 4096, 2}})},
        {"bits_24.wav", TinyToneWith({{kBitsAt, 24, 2}, {kBlockAlignAt, 3, 2}})},
        {"ima_adpcm.wav", TinyToneWith({{kFormatTagAt, 0x11, 2}})},
        {"mu_law.wav", TinyToneWith({{kFormatTagAt, 7, 2}})},
    };
    // Nothing is allocated for what a header claims: every refusal costs a few bytes.
    const long growth = PeakMemoryGrowthMib([&] {
        for (const FailCase& c : cases) {
            const std::string path = audio_test::TempPath(c.file);
            audio_test::WriteFile(path, c.bytes);
            EXPECT_EQ(mojo::Sound::Load(path), nullptr) << c.file;
            std::remove(path.c_str());
        }
    });
    // Growth is in MiB, so the bound means no refusal allocated anything near the 0x7FFFFFF0 bytes
    // a header can claim.
    EXPECT_LT(growth, 16);
    // Outside the measured block, a missing file and an empty path also give null.
    EXPECT_EQ(mojo::Sound::Load(audio_test::TempPath("missing.wav")), nullptr);
    EXPECT_EQ(mojo::Sound::Load(""), nullptr);
}

class SoundInPlaceOfAFile : public testing::TestWithParam<NotAFile> {};

TEST_P(SoundInPlaceOfAFile, GivesNoSound) {
    const std::string path = audio_test::TempPath("thing.wav");
    // The path is made into each kind from EveryNotAFile in turn.
    MakeNotAFile(path, GetParam());
    EXPECT_EQ(mojo::Sound::Load(path), nullptr);
    std::filesystem::remove(path);
}

INSTANTIATE_TEST_SUITE_P(AudioLoad, SoundInPlaceOfAFile, testing::ValuesIn(EveryNotAFile()),
                         [](const testing::TestParamInfo<NotAFile>& p) { return NameOf(p.param); });

TEST_F(AudioLoad, AssetSchemeAndUpperCaseExtensionLoad) {
    const std::string folder = audio_test::TempPath("assets/");
    // mkdir -p creates the sounds folder and any parent still missing.
    std::remove(folder.c_str());
    ASSERT_EQ(system(("mkdir -p '" + folder + "sounds'").c_str()), 0);
    audio_test::WriteFile(folder + "sounds/BEEP2.WAV", audio_test::ToneWavBytes({.seconds = 0.25}));
    core::SetAssetRootForTesting(folder);
    const auto sound = mojo::Sound::Load("asset::sounds/BEEP2.WAV");
    // The scheme never climbs out of its folder.
    const auto outside = mojo::Sound::Load("asset::sounds/../sounds/BEEP2.WAV");
    // Root and file are reset before the assertions, since a failing ASSERT_NE returns and would
    // leave them in place.
    core::SetAssetRootForTesting("");
    std::remove((folder + "sounds/BEEP2.WAV").c_str());
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->GetDuration(), 0.25, 1e-3);
    // The ".." path resolves to the same file yet is refused.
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
    // Loading right after the background open began still yields a real buffer.
    EXPECT_NE(sound->BufferId(), 0u);
    mojo::OpenAudioDeviceInBackground();
    ASSERT_TRUE(mojo::AudioAvailable());
    mojo::Channel channel;
    channel.PlaySound(sound.get(), true);
    EXPECT_TRUE(channel.IsPlaying());
    // The buffer made before the second open is still valid, so that call kept the same device.
    EXPECT_EQ(alIsBuffer(static_cast<ALuint>(sound->BufferId())), AL_TRUE);
}

}  // namespace
