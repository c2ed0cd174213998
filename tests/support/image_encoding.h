#pragma once

#include <cstdint>
#include <string>
#include <vector>

// PNG and JPEG files made in memory for tests, from rows of 3 (RGB) or 4 (straight-alpha RGBA)
// bytes per pixel. A JPEG keeps no alpha. Throws when the encoder fails.
std::string EncodePng(int width, int height, int channels, const std::vector<std::uint8_t>& pixels);
std::string EncodeJpeg(int width, int height, int channels,
                       const std::vector<std::uint8_t>& pixels);

// One colour throughout, 0xRRGGBBAA.
std::vector<std::uint8_t> SolidPixels(int width, int height, int channels, std::uint32_t rgba);
