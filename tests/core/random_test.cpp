/*
 * Tests the core random functions. SeedRandom fixes the sequence, and Rnd gives a draw in [0, 1).
 * RandomRange(min, max) gives min + (max - min) times a draw, and RandomBelow(x) gives x times a
 * draw. Every call consumes exactly one draw, whatever the bounds. Results stay in the half-open
 * range running from min toward max, even for equal, reversed and extreme bounds.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

struct Bounds {
    double min;
    double max;
};

// Bounds the game uses, plus empty, reversed and extreme ranges.
constexpr std::array<Bounds, 12> kBounds{{
    {0.0, 1.0},
    {-2.0, 3.0},
    {50.0, 101.0},
    {1.0, 3.0},
    {1.0, 12.0},
    {0.0, 360.0},
    {-0.25, 0.25},
    {5.0, 5.0},
    {3.0, 1.0},
    {1.0, 0.2},
    {-1e300, 1e300},
    {1e16, 1e16 + 2.0},
}};

// The range runs from min toward max with max excluded: e.g. {3, 1} accepts values in (1, 3], and
// {5, 5} accepts only 5.
bool InHalfOpenRange(double value, Bounds b) {
    if (b.min < b.max) {
        return value >= b.min && value < b.max;
    }
    if (b.min > b.max) {
        return value <= b.min && value > b.max;
    }
    return value == b.min;
}

TEST(Random, KnownAnswersOfXoshiro256StarStarSeededBySplitMix64) {
    // Outputs of the published algorithms, computed independently of this code.
    core::SeedRandom(0);
    // Fixed seeds must reproduce these exact values.
    EXPECT_DOUBLE_EQ(core::Rnd(), 0.6012629994179048);
    EXPECT_DOUBLE_EQ(core::Rnd(), 0.7477740925472398);
    EXPECT_DOUBLE_EQ(core::Rnd(), 0.10301998939503632);
    core::SeedRandom(12345);
    EXPECT_DOUBLE_EQ(core::Rnd(), 0.7438081631565894);
    EXPECT_DOUBLE_EQ(core::Rnd(), 0.13004553462783452);
}

TEST(Random, SameSeedGivesSameSequenceAndOtherSeedsDiffer) {
    auto draw = [](std::uint64_t seed) {
        core::SeedRandom(seed);
        std::vector<double> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(core::RandomRange(-2.0, 3.0));
        }
        return values;
    };
    const auto first = draw(2024);
    EXPECT_EQ(draw(2024), first);
    EXPECT_NE(draw(2025), first);
    // A negative Int seed widened with its sign is an ordinary seed.
    EXPECT_EQ(draw(static_cast<std::uint64_t>(std::int64_t{-7})),
              draw(static_cast<std::uint64_t>(std::int64_t{-7})));
}

TEST(Random, EveryDrawLiesInItsHalfOpenRange) {
    core::SeedRandom(99);
    for (const Bounds b : kBounds) {
        for (int i = 0; i < 20000; ++i) {
            const double value = core::RandomRange(b.min, b.max);
            ASSERT_TRUE(InHalfOpenRange(value, b))
                << value << " outside [" << b.min << ", " << b.max << ")";
        }
    }
    for (int i = 0; i < 20000; ++i) {
        // RandomBelow(800) must stay in [0, 800).
        const double below = core::RandomBelow(800.0);
        ASSERT_GE(below, 0.0);
        ASSERT_LT(below, 800.0);
    }
}

TEST(Random, RoundingNeverReturnsTheUpperBound) {
    // 1e16 and 1e16 + 2 are neighbouring doubles: any draw above one half would round to max.
    core::SeedRandom(5);
    for (int i = 0; i < 1000; ++i) {
        // All 1000 draws must equal min exactly, never the neighbouring double.
        ASSERT_EQ(core::RandomRange(1e16, 1e16 + 2.0), 1e16);
    }
}

TEST(Random, EachCallIsExactlyOneDrawWhateverTheBounds) {
    for (const Bounds b : kBounds) {
        core::SeedRandom(42);
        // The second Rnd after a seed is the reference: a call that consumed one draw leaves the
        // next Rnd equal to it.
        core::Rnd();
        const double second = core::Rnd();

        core::SeedRandom(42);
        core::RandomRange(b.min, b.max);
        // Equal, reversed and huge bounds must all consume exactly one draw.
        EXPECT_EQ(core::Rnd(), second) << "bounds " << b.min << ", " << b.max;

        core::SeedRandom(42);
        // RandomBelow is called here with each max in the table, negative and equal ones included.
        core::RandomBelow(b.max);
        EXPECT_EQ(core::Rnd(), second) << "below " << b.max;
    }
}

TEST(Random, RangeAndBelowScaleTheSameDraw) {
    core::SeedRandom(7);
    const double unit = core::Rnd();
    core::SeedRandom(7);
    // The width 9 is 5 - (-4), scaling the same draw that Rnd returned.
    EXPECT_DOUBLE_EQ(core::RandomRange(-4.0, 5.0), -4.0 + 9.0 * unit);
    core::SeedRandom(7);
    EXPECT_DOUBLE_EQ(core::RandomBelow(640.0), 640.0 * unit);
}

TEST(Random, TruncatedDrawsAreUniform) {
    // The spawner's kinds: RandomRange(1, 12) truncated gives 1 to 11 with equal chances.
    core::SeedRandom(31337);
    constexpr int kDraws = 220000;
    std::array<int, 13> counts{};
    double sum = 0.0;
    for (int i = 0; i < kDraws; ++i) {
        // Truncation maps [k, k + 1) to k, so 1 to 11 appear and 12 never does; 220000 / 11 gives
        // 20000 per kind, with a tolerance of 1000.
        counts[static_cast<std::size_t>(core::RandomRange(1.0, 12.0))]++;
        // These draws are interleaved with the kind draws and feed only the mean check below.
        sum += core::RandomRange(-2.0, 3.0);
    }
    EXPECT_EQ(counts[0], 0);
    EXPECT_EQ(counts[12], 0);
    for (int kind = 1; kind <= 11; ++kind) {
        EXPECT_NEAR(counts[kind], kDraws / 11, kDraws / 11 / 20) << "kind " << kind;
    }
    // Not symmetric about 0: the mean of [-2, 3) is one half.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.02);
}

}  // namespace
