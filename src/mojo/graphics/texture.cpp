/*
 * Creates, updates and deletes GL textures tied to the share group that was current when they were
 * made. Create checks the size against the context's limit, uploads with byte-packed rows, derives
 * filters, wrap and mipmaps from the flags and what the context supports, then hands the name to
 * the private constructor. Update and the destructor call GL only while that share group is
 * current again.
 */
#include "mojo/graphics/texture.h"

#include <SDL.h>

#include "mojo/graphics/gl_api.h"

namespace mojo {
namespace {

// A positive n with one set bit: 64 & 63 is 0, so 64 passes, while 0 is turned away before n - 1
// is taken.
bool IsPowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

// Only two formats exist, so anything other than Rgba uploads as luminance-alpha.
GLenum GlFormat(TexelFormat format) {
    return format == TexelFormat::Rgba ? GL_RGBA : GL_LUMINANCE_ALPHA;
}

}  // namespace

int Texture::MaxSize() {
    // With no context there is no GL to ask; returning 0 makes Create refuse every size.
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
    // With maxSize at 0, every positive side fails here, so no current context yields null.
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
        return nullptr;
    }
    const auto& gl = gl::Gl();
    const bool powerOfTwo = IsPowerOfTwo(width) && IsPowerOfTwo(height);
    // Plain GL ES 2 mipmaps and repeats only power-of-two sizes.
    const bool mipmaps = (flags & TextureMipmap) != 0 && (powerOfTwo || gl::HasNpotMipmaps());
    const bool canWrap = powerOfTwo || gl::HasNpotMipmaps();
    const GLint linear = (flags & TextureFilter) != 0 ? GL_LINEAR : GL_NEAREST;
    // Without mipmaps the minification filter matches magnification; with them, linear blends
    // between levels and nearest picks the nearest texel of the nearest level.
    const GLint minFilter = !mipmaps              ? linear
                            : linear == GL_LINEAR ? GL_LINEAR_MIPMAP_LINEAR
                                                  : GL_NEAREST_MIPMAP_NEAREST;

    GLuint id = 0;
    gl.GenTextures(1, &id);
    gl.BindTexture(GL_TEXTURE_2D, id);
    // Rows are tightly packed: a luminance-alpha row 3 texels wide is 6 bytes, which the default
    // alignment of 4 would pad to 8.
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(GlFormat(format)), width, height, 0,
                  GlFormat(format), GL_UNSIGNED_BYTE, pixels);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    // A wrap flag falls back to clamping when canWrap is false, for example 100 by 64 without NPOT
    // mipmap support.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S,
                     (flags & TextureWrapS) != 0 && canWrap ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T,
                     (flags & TextureWrapT) != 0 && canWrap ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (mipmaps) {
        gl.GenerateMipmap(GL_TEXTURE_2D);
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
    // When the group is no longer current, the delete call is skipped.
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
    // Overwrites the base level from (0, 0), so pixels must hold width times height texels in the
    // stored format; mipmaps are rebuilt after.
    gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GlFormat(format_), GL_UNSIGNED_BYTE,
                     pixels);
    if (mipmaps_) {
        gl.GenerateMipmap(GL_TEXTURE_2D);
    }
}

}  // namespace mojo
