// The game's sounds: every file of the sound table is a 16-bit PCM WAV at 44.1 or 48 kHz,
// audible, below full scale, faded at both ends; the engine hum loops without a click.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/asset_tables.h"

namespace {

using namespace art_tables;

struct Wav {
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    std::vector<int16_t> samples;  // interleaved
};

uint32_t Le(const std::vector<unsigned char>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
    return v;
}

// Reads a RIFF WAVE file: the fmt chunk and the 16-bit samples of the data chunk.
std::optional<Wav> ReadWav(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
    if (b.size() < 12 || std::string_view(reinterpret_cast<const char*>(b.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<const char*>(b.data()) + 8, 4) != "WAVE") {
        return std::nullopt;
    }
    Wav wav;
    bool haveFormat = false, haveData = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id(reinterpret_cast<const char*>(b.data()) + at, 4);
        const size_t size = Le(b, at + 4, 4);
        const size_t body = at + 8;
        if (body + size > b.size()) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            wav.format = static_cast<uint16_t>(Le(b, body, 2));
            wav.channels = static_cast<uint16_t>(Le(b, body + 2, 2));
            wav.rate = Le(b, body + 4, 4);
            wav.bits = static_cast<uint16_t>(Le(b, body + 14, 2));
            haveFormat = true;
        } else if (id == "data" && haveFormat && wav.bits == 16) {
            for (size_t i = 0; i + 1 < size; i += 2) {
                wav.samples.push_back(static_cast<int16_t>(Le(b, body + i, 2)));
            }
            haveData = true;
        }
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) return std::nullopt;
    return wav;
}

constexpr double kFullScale = 32768.0;

class SoundFile : public ::testing::TestWithParam<SoundRow> {
protected:
    void SetUp() override {
        auto read = ReadWav(SourceFileOf(GetParam().path));
        ASSERT_TRUE(read.has_value()) << GetParam().path << " is no readable WAV";
        wav = std::move(*read);
        ASSERT_GT(wav.channels, 0);
        ASSERT_FALSE(wav.samples.empty());
    }
    Wav wav;
};

TEST_P(SoundFile, IsSixteenBitPcmAtACommonRate) {
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.bits, 16);
    EXPECT_TRUE(wav.rate == 44100 || wav.rate == 48000) << wav.rate;
    EXPECT_LE(wav.channels, 2);
}

TEST_P(SoundFile, LastsAsLongAsItsPartNeeds) {
    const double seconds =
        static_cast<double>(wav.samples.size()) / wav.channels / static_cast<double>(wav.rate);
    EXPECT_GE(seconds, GetParam().minSeconds);
    EXPECT_LE(seconds, GetParam().maxSeconds);
}

TEST_P(SoundFile, IsAudibleAndPeaksBelowFullScale) {
    double sumSquares = 0.0;
    int peak = 0;
    for (int16_t s : wav.samples) {
        sumSquares += double(s) * s;
        peak = std::max(peak, std::abs(int{s}));
    }
    const double rms = std::sqrt(sumSquares / static_cast<double>(wav.samples.size()));
    EXPECT_GT(rms, 0.03 * kFullScale);
    EXPECT_GT(peak, 0.25 * kFullScale);
    EXPECT_LT(peak, 0.95 * kFullScale);
}

TEST_P(SoundFile, StartsAndEndsWithoutAClick) {
    const auto& s = wav.samples;
    if (GetParam().shape == Shape::OneShot) {
        // Faded in and out: silence at both ends.
        for (size_t i = 0; i < wav.channels; ++i) {
            EXPECT_LT(std::abs(int{s[i]}), 0.01 * kFullScale);
            EXPECT_LT(std::abs(int{s[s.size() - 1 - i]}), 0.01 * kFullScale);
        }
        return;
    }
    // A loop: going from its last frame back to its first is no bigger a step than the sound
    // itself makes from one frame to the next.
    const size_t ch = wav.channels;
    int biggestStep = 0;
    for (size_t i = ch; i < s.size(); ++i) {
        biggestStep = std::max(biggestStep, std::abs(int{s[i]} - int{s[i - ch]}));
    }
    for (size_t c = 0; c < ch; ++c) {
        EXPECT_LE(std::abs(int{s[c]} - int{s[s.size() - ch + c]}), biggestStep);
    }
    // Nor does it fade: its first and last 10 ms are as loud as the rest, or it would throb.
    const size_t edge = ch * wav.rate / 100;
    const auto rmsOf = [&](size_t from, size_t count) {
        double sum = 0.0;
        for (size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
        return std::sqrt(sum / static_cast<double>(count));
    };
    const double whole = rmsOf(0, s.size());
    EXPECT_GT(rmsOf(0, edge), 0.5 * whole);
    EXPECT_GT(rmsOf(s.size() - edge, edge), 0.5 * whole);
}

INSTANTIATE_TEST_SUITE_P(AllSounds, SoundFile, ::testing::ValuesIn(kSounds),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
