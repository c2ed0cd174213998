#pragma once

namespace mojo {

// Bit flags for textures. Without a wrap flag the texture's edges clamp.
enum TextureFlags : unsigned {
    TextureNone = 0,
    TextureWrapS = 1,
    TextureWrapT = 2,
    TextureFilter = 4,  // linear filtering
    TextureMipmap = 8,  // mipmaps (on GL ES 2 only where the size allows it)
};

constexpr TextureFlags operator|(TextureFlags a, TextureFlags b) {
    return static_cast<TextureFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

}  // namespace mojo
