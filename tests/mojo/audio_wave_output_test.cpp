/*
 * Checks real audio output end to end by sending OpenAL Soft's output to a WAV file instead of a
 * device. The environment and a config file select the wave driver before a child process loads a
 * generated 440 Hz tone, plays it once and exits. The child exits normally so the file is
 * complete. The parent then parses that file with ReadRecording into interleaved floats. Peak and
 * ZeroCrossingsPerSecond measure windows of it to find the tone's onset, loudness, pitch and the
 * silence after it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "audio_test_wav.h"
#include "mojo/audio/channel.h"
#include "mojo/audio/sound.h"

namespace {

// What OpenAL Soft's wave-file driver wrote: interleaved samples scaled to [-1, 1].
struct Recording {
    int channels = 0;
    int rate = 0;
    std::vector<float> samples;

    // Loudest sample magnitude over the frames [from, to) seconds.
    float Peak(double from, double to) const {
        float peak = 0.0f;
        // Seconds become a sample index by frame then channel. For example, 0.1 s at 22050 Hz in
        // stereo starts at sample 4410.
        const auto first = static_cast<std::size_t>(from * rate) * channels;
        // Clamped to the recording, so a window that ends past it, such as one up to the recorded
        // length, reads only what exists.
        const auto last = std::min(samples.size(), static_cast<std::size_t>(to * rate) * channels);
        for (std::size_t i = first; i < last; ++i) {
            peak = std::max(peak, std::fabs(samples[i]));
        }
        return peak;
    }
};

// Builds a little-endian value from the highest byte down. For example, bytes 44 AC read as 0xAC44
// = 44100.
std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

Recording ReadRecording(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Recording rec;
    int formatTag = 0;
    int bits = 0;
    // Skips the 12-byte RIFF header ("RIFF", size, "WAVE") without checking it.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = Le(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            formatTag = static_cast<int>(Le(bytes, body, 2));
            rec.channels = static_cast<int>(Le(bytes, body + 2, 2));
            rec.rate = static_cast<int>(Le(bytes, body + 4, 4));
            // Bits per sample sits after the tag, channels, rate, byte rate and block align
            // fields.
            bits = static_cast<int>(Le(bytes, body + 14, 2));
            if (formatTag == 0xFFFE) {
                // In the extensible form the real tag is at offset 24 of the format body, after
                // the 2-byte extension size, valid bits and speaker mask.
                formatTag = static_cast<int>(Le(bytes, body + 24, 2));  // the sub-format
            }
        } else if (id == "data") {
            const int width = bits / 8;
            for (std::size_t i = body;
                 width > 0 && i + width <= std::min(bytes.size(), body + size); i += width) {
                const std::uint32_t raw = Le(bytes, i, width);
                float value = 0.0f;
                if (formatTag == 3) {
                    std::memcpy(&value, &raw, sizeof value);
                } else if (width == 1) {
                    // 8-bit samples are unsigned around 128, so 0 maps to -1 and 128 to 0.
                    value = (static_cast<float>(raw) - 128.0f) / 128.0f;
                } else if (width == 2) {
                    // Reinterprets the 16 bits as signed, so 0x8000 gives exactly -1.
                    value = static_cast<float>(static_cast<std::int16_t>(raw)) / 32768.0f;
                } else {
                    value = static_cast<float>(static_cast<std::int32_t>(raw)) / 2147483648.0f;
                }
                rec.samples.push_back(value);
            }
            // Only the first data chunk is read; anything after it is ignored.
            break;
        }
        // Steps to the next chunk, adding the pad byte after an odd size.
        at = body + size + (size & 1);
    }
    return rec;
}

// Crossings of zero per second in the first channel over [from, to): twice the tone's pitch.
double ZeroCrossingsPerSecond(const Recording& rec, double from, double to) {
    int crossings = 0;
    float previous = 0.0f;
    const auto first = static_cast<std::size_t>(from * rec.rate);
    const auto last = static_cast<std::size_t>(to * rec.rate);
    for (std::size_t frame = first; frame < last; ++frame) {
        const float value = rec.samples[frame * rec.channels];
        // The first frame only sets previous, so the initial 0.0 is never counted as a crossing. A
        // 440 Hz sine gives about 880 crossings per second.
        if ((previous < 0.0f) != (value < 0.0f) && frame > first) {
            ++crossings;
        }
        previous = value;
    }
    return crossings / (to - from);
}

TEST(AudioWaveOutput, PlayedToneIsHeardAtItsPitchThenSilence) {
    const std::string output = audio_test::TempPath("heard.wav");
    const std::string config = audio_test::TempPath("alsoft.conf");
    // The config points the wave driver at the output path. It is written before the child starts
    // so the child reads it.
    audio_test::WriteFile(config, "[wave]\nfile=" + output + "\n");
    // Removes any earlier recording so a stale file cannot pass the checks.
    std::remove(output.c_str());
    // Set before EXPECT_EXIT so the child process inherits both variables when it opens the
    // device.
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setenv("ALSOFT_CONF", config.c_str(), 1);

    // Play in a child that exits normally, so the device closes and the file is complete.
    EXPECT_EXIT(
        {
            const std::string tone = audio_test::WriteTone(
                "tone.wav", {.rate = 22050, .seconds = 0.4, .toneHz = 440.0, .amplitude = 0.5});
            const auto sound = mojo::Sound::Load(tone);
            if (!mojo::AudioAvailable() || sound == nullptr) {
                // Exit code 3 means no audio or no sound and 4 means still playing after 0.9 s.
                // Either one fails the check for code 0.
                std::_Exit(3);
            }
            mojo::Channel channel;
            channel.PlaySound(sound.get(), false);
            std::this_thread::sleep_for(std::chrono::milliseconds(900));
            std::exit(channel.IsPlaying() ? 4 : 0);
        },
        testing::ExitedWithCode(0), "");
    std::remove(config.c_str());

    const Recording rec = ReadRecording(output);
    std::remove(output.c_str());
    ASSERT_GT(rec.rate, 0);
    ASSERT_GT(rec.channels, 0);
    // Length in seconds is samples / channels / rate. It must exceed 0.8 because the child kept
    // the device open for 0.9 s.
    const double recorded = static_cast<double>(rec.samples.size()) / rec.channels / rec.rate;
    ASSERT_GT(recorded, 0.8);

    // Find where the tone starts: the device records from the moment it opened.
    double start = -1.0;
    for (std::size_t i = 0; i < rec.samples.size(); ++i) {
        if (std::fabs(rec.samples[i]) > 0.05f) {
            // Dividing by channels turns the sample index into a frame index before converting it
            // to seconds.
            start = static_cast<double>(i / rec.channels) / rec.rate;
            break;
        }
    }
    ASSERT_GE(start, 0.0) << "the recording is silent";
    // At least 0.6 s after onset is needed to cover the 0.35 s tone window and the silence check
    // that starts at 0.45 s.
    ASSERT_GT(recorded, start + 0.6);
    EXPECT_GT(rec.Peak(start, start + 0.35), 0.2f);
    // The tone was written at amplitude 0.5. The bounds allow for gain or mixing while still
    // ruling out silence and clipping.
    EXPECT_LT(rec.Peak(start, start + 0.35), 0.8f);
    // The window skips the first 0.05 s of onset. 440 Hz gives 880 crossings per second, ±40.
    EXPECT_NEAR(ZeroCrossingsPerSecond(rec, start + 0.05, start + 0.35), 880.0, 40.0);
    // A sound played once ends: silence after it.
    EXPECT_LT(rec.Peak(start + 0.45, recorded), 0.01f);
}

}  // namespace
