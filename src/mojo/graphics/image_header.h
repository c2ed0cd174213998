#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace mojo {

enum class ImageFormat { Png, Jpeg };

// What a file claims before any pixel is decoded.
struct ImageHeader {
    ImageFormat format = ImageFormat::Png;
    int width = 0;
    int height = 0;
};

// The format by its magic bytes (the file's name plays no part) and the size its header states:
// the PNG's IHDR, the JPEG's first frame header. Nothing for any other format, for a header cut
// short, or for a zero size.
std::optional<ImageHeader> ReadImageHeader(std::span<const std::uint8_t> bytes);

}  // namespace mojo
