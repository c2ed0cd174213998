#pragma once

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "mojo/graphics/canvas.h"

// Reading single pixels back from a canvas in tests.
struct Rgb {
    int r;
    int g;
    int b;

    friend bool operator==(const Rgb&, const Rgb&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Rgb& c) {
        return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

inline Rgb PixelAt(mojo::Canvas& canvas, int x, int y) {
    const std::vector<std::uint8_t> pixel = canvas.ReadPixels(x, y, 1, 1);
    return {pixel[0], pixel[1], pixel[2]};
}

inline bool Near(const Rgb& a, const Rgb& b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
