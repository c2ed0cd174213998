#include "support/image_encoding.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace {

enum class Encoding { Png, Jpeg };

std::string Encode(Encoding encoding, int width, int height, int channels,
                   const std::vector<std::uint8_t>& pixels) {
    const Uint32 format = channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    // The surface only borrows the pixels for the encoder to read.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                           channels * 8, width * channels, format),
        &SDL_FreeSurface);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(width) * height * 8 + 65536);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (!surface || out == nullptr) {
        throw std::runtime_error(std::string("cannot encode a test image: ") + SDL_GetError());
    }
    const int failed = encoding == Encoding::Png ? IMG_SavePNG_RW(surface.get(), out, 0)
                                                 : IMG_SaveJPG_RW(surface.get(), out, 0, 95);
    const Sint64 size = SDL_RWtell(out);
    SDL_RWclose(out);
    if (failed != 0 || size <= 0) {
        throw std::runtime_error(std::string("cannot encode a test image: ") + SDL_GetError());
    }
    return std::string(buffer.begin(), buffer.begin() + size);
}

}  // namespace

std::string EncodePng(int width, int height, int channels,
                      const std::vector<std::uint8_t>& pixels) {
    return Encode(Encoding::Png, width, height, channels, pixels);
}

std::string EncodeJpeg(int width, int height, int channels,
                       const std::vector<std::uint8_t>& pixels) {
    return Encode(Encoding::Jpeg, width, height, channels, pixels);
}

std::vector<std::uint8_t> SolidPixels(int width, int height, int channels, std::uint32_t rgba) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * channels);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<std::uint8_t>(rgba >> (24 - 8 * static_cast<int>(i % channels)));
    }
    return pixels;
}
