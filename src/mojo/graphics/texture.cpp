#include "mojo/graphics/texture.h"

#include <SDL.h>

#include <vector>

#include "mojo/graphics/gl_api.h"
#include "mojo/graphics/mip_levels.h"

namespace mojo {
namespace {

bool IsPowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

GLenum GlFormat(TexelFormat format) {
    return format == TexelFormat::Rgba ? GL_RGBA : GL_LUMINANCE_ALPHA;
}

int BytesPerTexel(TexelFormat format) {
    return format == TexelFormat::Rgba ? 4 : 2;
}

// Fills levels 1 and below of the bound texture from level 0's pixels (or leaves them undefined
// when there are none). Built here rather than by glGenerateMipmap, which a software renderer
// runs many times slower: a box filter on the premultiplied texels, as the GPU's would be.
void UploadMipLevels(TexelFormat format, MipSize size, const std::uint8_t* pixels) {
    const auto& gl = gl::Gl();
    const GLenum glFormat = GlFormat(format);
    const int channels = BytesPerTexel(format);
    std::vector<std::uint8_t> upper;
    std::vector<std::uint8_t> lower;
    const std::uint8_t* from = pixels;
    for (GLint level = 1; size.width > 1 || size.height > 1; ++level) {
        const MipSize next = NextMipSize(size);
        const std::uint8_t* levelPixels = nullptr;
        if (from != nullptr) {
            lower.resize(static_cast<std::size_t>(next.width) *
                         static_cast<std::size_t>(next.height) *
                         static_cast<std::size_t>(channels));
            BoxFilterDown(from, size, channels, lower.data());
            upper.swap(lower);
            levelPixels = from = upper.data();
        }
        gl.TexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(glFormat), next.width, next.height,
                      0, glFormat, GL_UNSIGNED_BYTE, levelPixels);
        size = next;
    }
}

}  // namespace

int Texture::MaxSize() {
    if (SDL_GL_GetCurrentContext() == nullptr) {
        return 0;
    }
    GLint size = 0;
    gl::Gl().GetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

std::unique_ptr<Texture> Texture::Create(int width, int height, TexelFormat format,
                                         const std::uint8_t* pixels, TextureFlags flags) {
    // An oversized upload would fail inside GL and leave an empty texture of the asked size.
    const int maxSize = MaxSize();
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
        return nullptr;
    }
    const auto& gl = gl::Gl();
    const bool powerOfTwo = IsPowerOfTwo(width) && IsPowerOfTwo(height);
    // Plain GL ES 2 mipmaps and repeats only power-of-two sizes.
    const bool mipmaps = (flags & TextureMipmap) != 0 && (powerOfTwo || gl::HasNpotMipmaps());
    const bool canWrap = powerOfTwo || gl::HasNpotMipmaps();
    const GLint linear = (flags & TextureFilter) != 0 ? GL_LINEAR : GL_NEAREST;
    const GLint minFilter = !mipmaps              ? linear
                            : linear == GL_LINEAR ? GL_LINEAR_MIPMAP_LINEAR
                                                  : GL_NEAREST_MIPMAP_NEAREST;

    GLuint id = 0;
    gl.GenTextures(1, &id);
    gl.BindTexture(GL_TEXTURE_2D, id);
    // The filter first: from it the driver guesses how many levels to allocate storage for
    // when level 0 arrives, and a wrong guess costs a second allocation and a copy.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(GlFormat(format)), width, height, 0,
                  GlFormat(format), GL_UNSIGNED_BYTE, pixels);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S,
                     (flags & TextureWrapS) != 0 && canWrap ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T,
                     (flags & TextureWrapT) != 0 && canWrap ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (mipmaps) {
        UploadMipLevels(format, {width, height}, pixels);
    }
    return std::unique_ptr<Texture>(
        new Texture(id, width, height, format, mipmaps, gl::CurrentShareGroup()));
}

Texture::Texture(unsigned id, int width, int height, TexelFormat format, bool mipmaps,
                 unsigned shareGroup)
    : id_(id),
      width_(width),
      height_(height),
      format_(format),
      mipmaps_(mipmaps),
      shareGroup_(shareGroup) {}

Texture::~Texture() {
    if (gl::IsShareGroupCurrent(shareGroup_)) {
        const GLuint id = id_;
        gl::Gl().DeleteTextures(1, &id);
    }
}

bool Texture::IsValidInCurrentContext() const {
    return gl::IsShareGroupCurrent(shareGroup_);
}

void Texture::Update(const std::uint8_t* pixels) {
    if (!gl::IsShareGroupCurrent(shareGroup_)) {
        return;
    }
    const auto& gl = gl::Gl();
    gl.BindTexture(GL_TEXTURE_2D, id_);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GlFormat(format_), GL_UNSIGNED_BYTE,
                     pixels);
    if (mipmaps_) {
        UploadMipLevels(format_, {width_, height_}, pixels);
    }
}

}  // namespace mojo
