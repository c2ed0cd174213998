/*
 * Helpers that the graphics tests share for reading the canvas back: Rgb is one pixel's colour,
 * comparable and printable so gtest assertions can check and report it; PixelAt fetches one pixel
 * through Canvas::ReadPixels; Near compares with a tolerance; SolidImage makes a small uploaded
 * image.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <vector>

#include "mojo/graphics/canvas.h"
#include "mojo/graphics/image.h"
#include "mojo/graphics/texture_flags.h"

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
    // ReadPixels gives four bytes for the pixel, and the fourth, alpha, is dropped.
    return {pixel[0], pixel[1], pixel[2]};
}

inline bool Near(const Rgb& a, const Rgb& b, int tolerance = 2) {
    // Each channel may differ by up to the tolerance, inclusive: {253, 129, 127} is near {255,
    // 127, 127} at 2.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

// An opaque 8 by 8 image of one colour, unfiltered; null without a current context.
inline std::unique_ptr<mojo::Image> SolidImage(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> rgba(8 * 8 * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = 255;
    }
    return mojo::Image::FromPixels(8, 8, rgba.data(), mojo::TextureNone);
}
