#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/vec2.h"
#include "mojo/graphics/texture_flags.h"

namespace mojo {

// Only the default shader exists; the parameter keeps the loading call's shape.
class Shader;

class Texture;

// A picture on the GPU with premultiplied alpha, and a handle: the point, in fractions of its
// width and height, that a drawing position refers to. Needs a current GL context to be made.
class Image {
public:
    // Null when the file is missing or cannot be decoded; reports nothing.
    static std::unique_ptr<Image> Load(std::string_view path, const Shader* shader = nullptr,
                                       TextureFlags flags = TextureFilter | TextureMipmap);

    // From straight-alpha RGBA pixels, rows top to bottom.
    static std::unique_ptr<Image> FromPixels(int width, int height, const std::uint8_t* rgba,
                                             TextureFlags flags = TextureFilter);

    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    float GetWidth() const;
    float GetHeight() const;
    core::Vec2 GetHandle() const { return handle_; }
    void SetHandle(core::Vec2 handle) { handle_ = handle; }

    const Texture& GetTexture() const { return *texture_; }

private:
    explicit Image(std::unique_ptr<Texture> texture);

    std::unique_ptr<Texture> texture_;
    core::Vec2 handle_{0.0f, 0.0f};
};

}  // namespace mojo
