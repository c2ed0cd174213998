#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// PNG and JPEG files made in memory for tests, from rows of 3 (RGB) or 4 (straight-alpha RGBA)
// bytes per pixel. A JPEG keeps no alpha. Throws when the encoder fails.
std::string EncodePng(int width, int height, int channels, const std::vector<std::uint8_t>& pixels);
// Quality 95, 4:2:0, in one scan or as a progressive series of scans.
enum class JpegCoding { Baseline, Progressive };
std::string EncodeJpeg(int width, int height, int channels, const std::vector<std::uint8_t>& pixels,
                       JpegCoding coding = JpegCoding::Baseline);
// Four bytes per pixel, C, M, Y and K, stored as given.
std::string EncodeCmykJpeg(int width, int height, const std::vector<std::uint8_t>& cmyk);

// One colour throughout, 0xRRGGBBAA.
std::vector<std::uint8_t> SolidPixels(int width, int height, int channels, std::uint32_t rgba);

// The PNG with its header's size replaced (the IHDR checksum kept valid), the pixels unchanged:
// a file that lies about its size.
std::string WithPngSize(std::string png, std::uint32_t width, std::uint32_t height);

// A JPEG from EncodeJpeg with its frame header's size replaced, the data unchanged.
std::string WithJpegSize(std::string jpeg, std::uint16_t width, std::uint16_t height);

// The offset of the first scan's entropy-coded data in a JPEG from EncodeJpeg.
std::size_t JpegScanDataStart(const std::string& jpeg);

// One-pixel files of formats the game does not take, each well-formed.
std::string GifBytes();
std::string BmpBytes();
std::string RadianceHdrBytes();
