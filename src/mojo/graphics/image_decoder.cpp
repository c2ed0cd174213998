/*
 * Reads an image's header, rejects it if its stated size is over the limits, then hands the bytes
 * to the JPEG or PNG decoder and premultiplies the straight-alpha RGBA it returns. DecodeImageFile
 * reads the file's bytes and follows the same path, so no pixel work is done for an oversized
 * image.
 */
#include "mojo/graphics/image_decoder.h"

#include <new>
#include <utility>

#include "core/file_bytes.h"
#include "mojo/graphics/image_header.h"
#include "mojo/graphics/jpeg_decoder.h"
#include "mojo/graphics/png_decoder.h"

namespace mojo {
namespace {

bool WithinLimits(const ImageHeader& header, int maxSide) {
    // The product is formed in size_t, not int, so large sides cannot overflow. Sides within
    // maxSide can still be refused: 16384 by 16384 is 268435456 pixels, far over kMaxImagePixels
    // (16777216).
    return header.width <= maxSide && header.height <= maxSide &&
           static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height) <=
               kMaxImagePixels;
}

// Straight-alpha RGBA of the header's size.
std::optional<std::vector<std::uint8_t>> DecodePixels(std::span<const std::uint8_t> bytes,
                                                      const ImageHeader& header) {
    if (header.format == ImageFormat::Jpeg) {
        return DecodeJpeg(bytes, header.width, header.height);
    }
    // The PNG decoder writes into a buffer sized up front; an allocation failure becomes a failed
    // decode rather than an exception.
    std::vector<std::uint8_t> rgba;
    try {
        rgba.resize(static_cast<std::size_t>(header.width) *
                    static_cast<std::size_t>(header.height) * 4);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    if (!DecodePng(bytes, header.width, header.height, rgba.data())) {
        return std::nullopt;
    }
    return rgba;
}

}  // namespace

std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> bytes, int maxSide) {
    const auto header = ReadImageHeader(bytes);
    if (!header || !WithinLimits(*header, maxSide)) {
        return std::nullopt;
    }
    auto rgba = DecodePixels(bytes, *header);
    if (!rgba) {
        return std::nullopt;
    }
    // Four bytes per texel, so size / 4 is width * height.
    PremultiplyAlpha(rgba->data(), rgba->size() / 4);
    return DecodedImage{header->width, header->height, std::move(*rgba)};
}

std::optional<DecodedImage> DecodeImageFile(std::string_view path, int maxSide) {
    const auto bytes = core::ReadFileBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    return DecodeImage(*bytes, maxSide);
}

void PremultiplyAlpha(std::uint8_t* rgba, std::size_t texels) {
    for (std::size_t i = 0; i < texels; ++i, rgba += 4) {
        const unsigned alpha = rgba[3];
        if (alpha == 255) {
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            // The + 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
            rgba[c] = static_cast<std::uint8_t>((rgba[c] * alpha + 127) / 255);
        }
    }
}

}  // namespace mojo
