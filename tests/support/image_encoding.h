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

// The PNG with its header's size replaced (the IHDR checksum kept valid), the pixels unchanged:
// a file that lies about its size.
std::string WithPngSize(std::string png, std::uint32_t width, std::uint32_t height);

// One-pixel files of formats the game does not take, each well-formed.
std::string GifBytes();
std::string BmpBytes();
std::string RadianceHdrBytes();
