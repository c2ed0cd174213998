#include "mojo/graphics/image_header.h"

#include <algorithm>
#include <array>

namespace mojo {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 3> kJpegStart = {0xFF, 0xD8, 0xFF};

std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

std::optional<ImageHeader> Sized(ImageFormat format, std::uint32_t width, std::uint32_t height) {
    // PNG allows up to 2^31 - 1; nothing that large is ever accepted, so clamp to stay in int.
    constexpr std::uint32_t kLargest = 1u << 30;
    if (width == 0 || height == 0) {
        return std::nullopt;
    }
    return ImageHeader{format, static_cast<int>(std::min(width, kLargest)),
                       static_cast<int>(std::min(height, kLargest))};
}

// The IHDR chunk must come first, right after the signature.
std::optional<ImageHeader> PngHeader(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kIhdrAt = kPngSignature.size();
    if (bytes.size() < kIhdrAt + 16 || BigEndian(bytes, kIhdrAt, 4) != 13 ||
        BigEndian(bytes, kIhdrAt + 4, 4) != 0x49484452u) {  // "IHDR"
        return std::nullopt;
    }
    return Sized(ImageFormat::Png, BigEndian(bytes, kIhdrAt + 8, 4),
                 BigEndian(bytes, kIhdrAt + 12, 4));
}

bool IsFrameHeader(std::uint8_t marker) {
    // SOF0..SOF15, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool StandsAlone(std::uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// Walks the markers the way the decoder does (skipping stray bytes and fill) up to the first
// frame header. Scan data or the end before one means there is no size to trust.
std::optional<ImageHeader> JpegHeader(std::span<const std::uint8_t> bytes) {
    std::size_t at = 2;
    for (;;) {
        while (at < bytes.size() && bytes[at] != 0xFF) {
            ++at;
        }
        while (at < bytes.size() && bytes[at] == 0xFF) {
            ++at;
        }
        if (at >= bytes.size()) {
            return std::nullopt;
        }
        const std::uint8_t marker = bytes[at++];
        if (StandsAlone(marker)) {
            continue;
        }
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA || at + 2 > bytes.size()) {
            return std::nullopt;
        }
        const std::uint32_t length = BigEndian(bytes, at, 2);
        if (length < 2) {
            return std::nullopt;
        }
        if (IsFrameHeader(marker)) {
            if (length < 8 || at + 7 > bytes.size()) {
                return std::nullopt;
            }
            return Sized(ImageFormat::Jpeg, BigEndian(bytes, at + 5, 2),
                         BigEndian(bytes, at + 3, 2));
        }
        at += length;
    }
}

}  // namespace

std::optional<ImageHeader> ReadImageHeader(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, kPngSignature)) {
        return PngHeader(bytes);
    }
    if (StartsWith(bytes, kJpegStart)) {
        return JpegHeader(bytes);
    }
    return std::nullopt;
}

}  // namespace mojo
