#include "core/random.h"

#include <cmath>

namespace core {
namespace {

// xoshiro256** (Blackman and Vigna), its 256-bit state filled by splitmix64 from the seed as
// its authors recommend. Fast, statistically strong and fully reproducible for a given seed.
class Xoshiro256StarStar {
public:
    explicit Xoshiro256StarStar(std::uint64_t seed) { Seed(seed); }

    void Seed(std::uint64_t seed) {
        for (auto& word : state_) {
            word = SplitMix64(seed);
        }
    }

    std::uint64_t Next() {
        const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = RotateLeft(state_[3], 45);
        return result;
    }

private:
    static std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    static std::uint64_t SplitMix64(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t state_[4] = {};
};

Xoshiro256StarStar& Generator() {
    static Xoshiro256StarStar generator(0);
    return generator;
}

}  // namespace

void SeedRandom(std::uint64_t seed) {
    Generator().Seed(seed);
}

double Rnd() {
    // The top 53 bits make every double of the form k / 2^53, so 1.0 itself never comes out.
    return static_cast<double>(Generator().Next() >> 11) * 0x1.0p-53;
}

double RandomRange(double min, double max) {
    const double value = min + (max - min) * Rnd();
    // Rounding may land on max (or past it) when the bounds differ greatly in magnitude; the
    // range is half-open, so step back to the nearest double on min's side.
    const bool reachedMax = min < max ? value >= max : (min > max && value <= max);
    return reachedMax ? std::nextafter(max, min) : value;
}

double RandomBelow(double max) {
    return RandomRange(0.0, max);
}

}  // namespace core
