// The game's sounds: every file of the sound table is a 16-bit PCM WAV at 44.1 or 48 kHz,
// audible, below full scale, faded at both ends; the engine hum loops without a click.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "art/asset_tables.h"
#include "support/wav_file.h"

namespace {

using namespace art_tables;

using test_wav::WavContents;

class SoundFile : public ::testing::TestWithParam<SoundRow> {
protected:
    void SetUp() override {
        auto read = test_wav::ReadWavFile(SourceFileOf(GetParam().path));
        ASSERT_TRUE(read.has_value() && read->whole) << GetParam().path << " is no readable WAV";
        wav = std::move(*read);
        ASSERT_GT(wav.channels, 0);
        ASSERT_FALSE(wav.samples.empty());
    }
    SoundRule Rule() const { return SoundRuleOf(GetParam().name); }
    WavContents wav;
};

TEST_P(SoundFile, IsSixteenBitPcmAtACommonRate) {
    EXPECT_EQ(wav.formatTag, 1);
    EXPECT_EQ(wav.bits, 16);
    EXPECT_TRUE(wav.rate == 44100 || wav.rate == 48000) << wav.rate;
    EXPECT_LE(wav.channels, 2);
}

TEST_P(SoundFile, LastsAsLongAsItsPartNeeds) {
    const double seconds =
        static_cast<double>(wav.samples.size()) / wav.channels / static_cast<double>(wav.rate);
    EXPECT_GE(seconds, Rule().minSeconds);
    EXPECT_LE(seconds, Rule().maxSeconds);
}

TEST_P(SoundFile, IsAudibleAndPeaksBelowFullScale) {
    // Samples are read at full scale 1.
    double sumSquares = 0.0;
    float peak = 0.0f;
    for (float s : wav.samples) {
        sumSquares += double(s) * s;
        peak = std::max(peak, std::fabs(s));
    }
    const double rms = std::sqrt(sumSquares / static_cast<double>(wav.samples.size()));
    EXPECT_GT(rms, 0.03);
    EXPECT_GT(peak, 0.25);
    EXPECT_LT(peak, 0.95);
}

TEST_P(SoundFile, StartsAndEndsWithoutAClick) {
    const auto& s = wav.samples;
    const auto ch = static_cast<size_t>(wav.channels);
    if (Rule().shape == Shape::OneShot) {
        // Faded in and out: silence at both ends.
        for (size_t i = 0; i < ch; ++i) {
            EXPECT_LT(std::fabs(s[i]), 0.01f);
            EXPECT_LT(std::fabs(s[s.size() - 1 - i]), 0.01f);
        }
        return;
    }
    // A loop: going from its last frame back to its first is no bigger a step than the sound
    // itself makes from one frame to the next.
    float biggestStep = 0.0f;
    for (size_t i = ch; i < s.size(); ++i) {
        biggestStep = std::max(biggestStep, std::fabs(s[i] - s[i - ch]));
    }
    for (size_t c = 0; c < ch; ++c) {
        EXPECT_LE(std::fabs(s[c] - s[s.size() - ch + c]), biggestStep);
    }
    // Nor does it fade: its first and last 10 ms are as loud as the rest, or it would throb.
    const size_t edge = ch * static_cast<size_t>(wav.rate) / 100;
    const auto rmsOf = [&](size_t from, size_t count) {
        double sum = 0.0;
        for (size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
        return std::sqrt(sum / static_cast<double>(count));
    };
    const double whole = rmsOf(0, s.size());
    EXPECT_GT(rmsOf(0, edge), 0.5 * whole);
    EXPECT_GT(rmsOf(s.size() - edge, edge), 0.5 * whole);
}

INSTANTIATE_TEST_SUITE_P(AllSounds, SoundFile, ::testing::ValuesIn(SoundTable),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
