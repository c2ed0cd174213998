#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "mojo/audio/channel.h"
#include "mojo/audio/sound.h"
#include "support/audio_test_wav.h"
#include "support/scoped_environment.h"
#include "support/wav_file.h"

namespace {

using test_wav::WavContents;

// Loudest sample magnitude over the frames [from, to) seconds.
float Peak(const WavContents& rec, double from, double to) {
    float peak = 0.0f;
    const auto first = static_cast<std::size_t>(from * rec.rate) * rec.channels;
    const auto last =
        std::min(rec.samples.size(), static_cast<std::size_t>(to * rec.rate) * rec.channels);
    for (std::size_t i = first; i < last; ++i) {
        peak = std::max(peak, std::fabs(rec.samples[i]));
    }
    return peak;
}

// Crossings of zero per second in the first channel over [from, to): twice the tone's pitch.
double ZeroCrossingsPerSecond(const WavContents& rec, double from, double to) {
    int crossings = 0;
    float previous = 0.0f;
    const auto first = static_cast<std::size_t>(from * rec.rate);
    const auto last = static_cast<std::size_t>(to * rec.rate);
    for (std::size_t frame = first; frame < last; ++frame) {
        const float value = rec.samples[frame * rec.channels];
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
    audio_test::WriteFile(config, "[wave]\nfile=" + output + "\n");
    std::remove(output.c_str());
    const ScopedEnvironment waveDriver(
        ScopedEnvironment::Changes{{"ALSOFT_DRIVERS", "wave"}, {"ALSOFT_CONF", config.c_str()}});

    // Play in a child that exits normally, so the device closes and the file is complete. The
    // child is a fork of this process, which never opens the device itself (it is opened once per
    // process, so this test has an executable of its own): the child opens it on the wave driver.
    EXPECT_EXIT(
        {
            const std::string tone = audio_test::WriteTone(
                "tone.wav", {.rate = 22050, .seconds = 0.4, .toneHz = 440.0, .amplitude = 0.5});
            const auto sound = mojo::Sound::Load(tone);
            if (!mojo::AudioAvailable() || sound == nullptr) {
                std::_Exit(3);
            }
            mojo::Channel channel;
            channel.PlaySound(sound.get(), false);
            std::this_thread::sleep_for(std::chrono::milliseconds(900));
            std::exit(channel.IsPlaying() ? 4 : 0);
        },
        testing::ExitedWithCode(0), "");
    std::remove(config.c_str());

    // What OpenAL Soft's wave-file driver wrote.
    const std::optional<WavContents> heard = test_wav::ReadWavFile(output);
    std::remove(output.c_str());
    ASSERT_TRUE(heard.has_value());
    const WavContents& rec = *heard;
    ASSERT_GT(rec.rate, 0);
    ASSERT_GT(rec.channels, 0);
    const double recorded = static_cast<double>(rec.samples.size()) / rec.channels / rec.rate;
    ASSERT_GT(recorded, 0.8);

    // Find where the tone starts: the device records from the moment it opened.
    double start = -1.0;
    for (std::size_t i = 0; i < rec.samples.size(); ++i) {
        if (std::fabs(rec.samples[i]) > 0.05f) {
            start = static_cast<double>(i / rec.channels) / rec.rate;
            break;
        }
    }
    ASSERT_GE(start, 0.0) << "the recording is silent";
    ASSERT_GT(recorded, start + 0.6);
    EXPECT_GT(Peak(rec, start, start + 0.35), 0.2f);
    EXPECT_LT(Peak(rec, start, start + 0.35), 0.8f);
    EXPECT_NEAR(ZeroCrossingsPerSecond(rec, start + 0.05, start + 0.35), 880.0, 40.0);
    // A sound played once ends: silence after it.
    EXPECT_LT(Peak(rec, start + 0.45, recorded), 0.01f);
}

}  // namespace
