#include "mojo/graphics/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <memory>
#include <new>

#include "core/file_bytes.h"
#include "mojo/graphics/image_header.h"
#include "mojo/graphics/png_decoder.h"

namespace mojo {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Every SDL_image load call first sets its loader up through a flag it does not guard; setting
// it up once here, under a static's guard, leaves those calls only storing the value it holds.
bool JpegLoaderReady() {
    static const bool ready = (IMG_Init(IMG_INIT_JPG) & IMG_INIT_JPG) != 0;
    return ready;
}

bool WithinLimits(const ImageHeader& header, int maxSide) {
    return header.width <= maxSide && header.height <= maxSide &&
           static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height) <=
               kMaxImagePixels;
}

// Straight-alpha RGBA of the header's size into `rgba`.
bool DecodeJpeg(std::span<const std::uint8_t> bytes, const ImageHeader& header,
                std::uint8_t* rgba) {
    if (bytes.size() > INT_MAX || !JpegLoaderReady()) {
        return false;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) {
        return false;
    }
    const SurfacePtr decoded(IMG_LoadJPG_RW(source));
    SDL_RWclose(source);
    // The decoder must agree with the header that was checked.
    if (!decoded || decoded->w != header.width || decoded->h != header.height) {
        return false;
    }
    // RGBA32 is the byte order R, G, B, A whatever the machine's endianness.
    return SDL_ConvertPixels(header.width, header.height, decoded->format->format, decoded->pixels,
                             decoded->pitch, SDL_PIXELFORMAT_RGBA32, rgba, header.width * 4) == 0;
}

}  // namespace

std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> bytes, int maxSide) {
    const auto header = ReadImageHeader(bytes);
    if (!header || !WithinLimits(*header, maxSide)) {
        return std::nullopt;
    }
    const std::size_t texels =
        static_cast<std::size_t>(header->width) * static_cast<std::size_t>(header->height);
    DecodedImage image{header->width, header->height, {}};
    try {
        image.rgba.resize(texels * 4);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    const bool decoded = header->format == ImageFormat::Png
                             ? DecodePng(bytes, image.width, image.height, image.rgba.data())
                             : DecodeJpeg(bytes, *header, image.rgba.data());
    if (!decoded) {
        return std::nullopt;
    }
    PremultiplyAlpha(image.rgba.data(), texels);
    return image;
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
            rgba[c] = static_cast<std::uint8_t>((rgba[c] * alpha + 127) / 255);
        }
    }
}

}  // namespace mojo
