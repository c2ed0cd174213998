#include "mojo/graphics/image.h"

#include <stb_image.h>

#include <vector>

#include "mojo/graphics/file_bytes.h"
#include "mojo/graphics/texture.h"

namespace mojo {
namespace {

// Straight alpha in, premultiplied out, rounded to nearest.
void Premultiply(std::uint8_t* rgba, std::size_t texels) {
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

}  // namespace

std::unique_ptr<Image> Image::Load(std::string_view path, const Shader* /*shader*/,
                                   TextureFlags flags) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes || bytes->empty()) {
        return nullptr;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()), &width,
                                            &height, &channels, 4);
    if (pixels == nullptr) {
        return nullptr;
    }
    Premultiply(pixels, static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    auto texture = Texture::Create(width, height, TexelFormat::Rgba, pixels, flags);
    stbi_image_free(pixels);
    if (!texture) {
        return nullptr;
    }
    return std::unique_ptr<Image>(new Image(std::move(texture)));
}

std::unique_ptr<Image> Image::FromPixels(int width, int height, const std::uint8_t* rgba,
                                         TextureFlags flags) {
    if (rgba == nullptr || width <= 0 || height <= 0) {
        return nullptr;
    }
    std::vector<std::uint8_t> premultiplied(
        rgba, rgba + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    Premultiply(premultiplied.data(),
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
