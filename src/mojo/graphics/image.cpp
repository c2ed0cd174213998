/*
 * Builds Images from decoded files or from caller pixels by uploading RGBA into a Texture, and
 * reports its size from that texture.
 */
#include "mojo/graphics/image.h"

#include <vector>

#include "mojo/graphics/image_decoder.h"
#include "mojo/graphics/texture.h"

namespace mojo {

std::unique_ptr<Image> Image::Load(std::string_view path, const Shader* /*shader*/,
                                   TextureFlags flags) {
    // Also answers whether a context is current: without one nothing could be uploaded.
    const int maxSide = Texture::MaxSize();
    // A value of zero or less stops the load before any file is read; a positive one is passed to
    // the decoder as its side limit.
    if (maxSide <= 0) {
        return nullptr;
    }
    const auto decoded = DecodeImageFile(path, maxSide);
    if (!decoded) {
        return nullptr;
    }
    auto texture = Texture::Create(decoded->width, decoded->height, TexelFormat::Rgba,
                                   decoded->rgba.data(), flags);
    if (!texture) {
        return nullptr;
    }
    return std::unique_ptr<Image>(new Image(std::move(texture)));
}

std::unique_ptr<Image> Image::FromPixels(int width, int height, const std::uint8_t* rgba,
                                         TextureFlags flags) {
    // Non-positive sizes and null pixels are refused before any byte is read.
    if (rgba == nullptr || width <= 0 || height <= 0) {
        return nullptr;
    }
    // The caller's buffer is copied, not changed. The copy is width × height × 4 bytes (24 for a 2
    // × 3 image), while PremultiplyAlpha is given the pixel count, 6.
    std::vector<std::uint8_t> premultiplied(
        rgba, rgba + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    PremultiplyAlpha(premultiplied.data(),
                     static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    auto texture = Texture::Create(width, height, TexelFormat::Rgba, premultiplied.data(), flags);
    if (!texture) {
        return nullptr;
    }
    return std::unique_ptr<Image>(new Image(std::move(texture)));
}

Image::Image(std::unique_ptr<Texture> texture) : texture_(std::move(texture)) {}

Image::~Image() = default;

float Image::GetWidth() const {
    return static_cast<float>(texture_->Width());
}

float Image::GetHeight() const {
    return static_cast<float>(texture_->Height());
}

}  // namespace mojo
