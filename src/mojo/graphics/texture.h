#pragma once

#include <cstdint>
#include <memory>

#include "mojo/graphics/texture_flags.h"

namespace mojo {

enum class TexelFormat {
    Rgba,            // four bytes per texel
    LuminanceAlpha,  // two bytes per texel; samples as (l, l, l, a)
};

// A GL texture of the current context's share group. Made only while a context is current;
// deleting it when that group has ended skips the GL call instead of touching a stale name.
class Texture {
public:
    // The largest width or height the current context takes; 0 when none is current.
    static int MaxSize();

    // Null when no context is current or a side exceeds MaxSize(). Pixels are premultiplied, rows
    // top to bottom; null pixels leave the contents undefined.
    static std::unique_ptr<Texture> Create(int width, int height, TexelFormat format,
                                           const std::uint8_t* pixels, TextureFlags flags);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Replaces the whole contents (same size and format).
    void Update(const std::uint8_t* pixels);

    unsigned Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool HasMipmaps() const { return mipmaps_; }

    // Whether its share group is the one current now.
    bool IsValidInCurrentContext() const;

private:
    Texture(unsigned id, int width, int height, TexelFormat format, bool mipmaps,
            unsigned shareGroup);

    unsigned id_;
    int width_;
    int height_;
    TexelFormat format_;
    bool mipmaps_;
    unsigned shareGroup_;
};

}  // namespace mojo
