/*
 * Collects textured quads in a client-side array of four vertices each and draws each run of one
 * texture and blend mode with a single indexed draw. The constructor builds a static index buffer
 * of two triangles per quad and a 1x1 white texture. BeginFrame resets GL state and the cached
 * texture and blend bindings before drawing. StartRun flushes the pending quads before switching
 * texture or mode. Flush uploads only the used vertices and issues the draw, so anything that
 * reads or changes the target (SetTarget, Clear, ReadPixels) flushes first.
 */
#include "mojo/graphics/quad_batch.h"

#include <algorithm>
#include <cstddef>

#include "mojo/graphics/gl_api.h"
#include "mojo/graphics/texture.h"

namespace mojo {
namespace {

constexpr std::size_t CornerCount = static_cast<std::size_t>(QuadBatch::MaxQuads) * 4;

}  // namespace

// The share group is recorded so the destructor can tell whether the current context may delete
// these buffers.
QuadBatch::QuadBatch()
    : vertices_(new QuadVertex[CornerCount]), shareGroup_(gl::CurrentShareGroup()) {
    const auto& gl = gl::Gl();
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = Texture::Create(1, 1, TexelFormat::Rgba, white, TextureNone);

    std::vector<GLushort> indices(static_cast<std::size_t>(MaxQuads) * 6);
    // Each quad becomes triangles (0, 1, 2) and (0, 2, 3) over its corners, sharing the 0-2
    // diagonal. Quad 2, whose corners are 8 to 11, gives 8, 9, 10, 8, 10, 11.
    for (std::size_t quad = 0; quad < static_cast<std::size_t>(MaxQuads); ++quad) {
        const auto corner = static_cast<GLushort>(quad * 4);
        GLushort* out = &indices[quad * 6];
        out[0] = corner;
        out[1] = static_cast<GLushort>(corner + 1);
        out[2] = static_cast<GLushort>(corner + 2);
        out[3] = corner;
        out[4] = static_cast<GLushort>(corner + 2);
        out[5] = static_cast<GLushort>(corner + 3);
    }
    gl.GenBuffers(1, &indexBuffer_);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                  static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                  GL_STATIC_DRAW);
    // Only a name here; Flush gives it storage on each upload.
    gl.GenBuffers(1, &vertexBuffer_);
}

QuadBatch::~QuadBatch() {
    // Skips deletion when another share group is current, rather than deleting names that belong
    // to a different context.
    if (!gl::IsShareGroupCurrent(shareGroup_)) {
        return;
    }
    const auto& gl = gl::Gl();
    gl.DeleteBuffers(1, &indexBuffer_);
    gl.DeleteBuffers(1, &vertexBuffer_);
}

void QuadBatch::SetTarget(int width, int height, int drawableWidth, int drawableHeight) {
    // Pending quads are drawn at the old size before the new one takes effect.
    Flush();
    width_ = width;
    height_ = height;
    drawableWidth_ = drawableWidth;
    drawableHeight_ = drawableHeight;
    // A switch to or from fullscreen happens in the middle of a frame: the rest of it is drawn
    // for the new size.
    ApplyTarget();
}

void QuadBatch::ApplyTarget() {
    gl::Gl().Viewport(0, 0, drawableWidth_, drawableHeight_);
    shader_.Use();
    shader_.SetTarget(static_cast<float>(width_), static_cast<float>(height_));
}

void QuadBatch::BeginFrame() {
    const auto& gl = gl::Gl();
    quads_ = 0;
    drawCalls_ = 0;
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.Disable(GL_SCISSOR_TEST);
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    ApplyTarget();
    gl.ActiveTexture(GL_TEXTURE0);
    // Resetting the caches to values Flush cannot assume (texture 0, mode -1) forces the first
    // flush of the frame to bind its texture and set blending.
    boundTexture_ = 0;
    gl.BindTexture(GL_TEXTURE_2D, 0);
    appliedMode_ = -1;
    BindVertexArrays();
}

void QuadBatch::BindVertexArrays() {
    const auto& gl = gl::Gl();
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    gl.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Offsets into the vertex buffer.
    const char* base = nullptr;
    constexpr auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    gl.EnableVertexAttribArray(QuadShader::PositionAttribute);
    gl.EnableVertexAttribArray(QuadShader::TexCoordAttribute);
    gl.EnableVertexAttribArray(QuadShader::ColorAttribute);
    gl.VertexAttribPointer(QuadShader::PositionAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                           base + offsetof(QuadVertex, x));
    gl.VertexAttribPointer(QuadShader::TexCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                           base + offsetof(QuadVertex, u));
    gl.VertexAttribPointer(QuadShader::ColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                           base + offsetof(QuadVertex, color));
}

void QuadBatch::StartRun(unsigned texture, BlendMode mode) {
    // Must be read before Flush, which sets quads_ to 0.
    const bool full = quads_ == MaxQuads;
    Flush();
    if (full) {
        gl::Gl().Flush();
    }
    texture_ = texture;
    mode_ = mode;
}

void QuadBatch::ApplyBlendMode(BlendMode mode) {
    if (appliedMode_ == static_cast<int>(mode)) {
        return;
    }
    appliedMode_ = static_cast<int>(mode);
    const auto& gl = gl::Gl();
    switch (mode) {
        case BlendMode::Opaque:
            gl.Disable(GL_BLEND);
            return;
        case BlendMode::Alpha:
        // Both use a source factor of one, as for premultiplied texels, which is what DecodeImage
        // produces.
        case BlendMode::Premultiplied:
            gl.Enable(GL_BLEND);
            gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            return;
        case BlendMode::Additive:
            gl.Enable(GL_BLEND);
            gl.BlendFunc(GL_ONE, GL_ONE);
            return;
    }
}

void QuadBatch::Flush() {
    // With no valid shader the pending quads are dropped, not drawn.
    if (quads_ == 0 || !shader_.IsValid()) {
        quads_ = 0;
        return;
    }
    const auto& gl = gl::Gl();
    if (boundTexture_ != texture_) {
        gl.BindTexture(GL_TEXTURE_2D, texture_);
        boundTexture_ = texture_;
    }
    ApplyBlendMode(mode_);
    // Orphaning the buffer lets the driver keep the previous contents for draws in flight.
    // Client-side arrays measured the same on Mesa.
    const auto bytes =
        static_cast<GLsizeiptr>(static_cast<std::size_t>(quads_) * 4 * sizeof(QuadVertex));
    // Uploads only quads_ * 4 vertices, not the whole array.
    gl.BufferData(GL_ARRAY_BUFFER, bytes, vertices_.get(), GL_STREAM_DRAW);
    // Six indices per quad, read from the start of the bound index buffer.
    gl.DrawElements(GL_TRIANGLES, quads_ * 6, GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    quads_ = 0;
}

void QuadBatch::Clear(float r, float g, float b, float a) {
    Flush();
    const auto& gl = gl::Gl();
    gl.ClearColor(r, g, b, a);
    gl.Clear(GL_COLOR_BUFFER_BIT);
}

std::vector<std::uint8_t> QuadBatch::ReadPixels(int x, int y, int width, int height) {
    Flush();
    if (width <= 0 || height <= 0) {
        return {};
    }
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> upsideDown(rowBytes * static_cast<std::size_t>(height));
    const auto& gl = gl::Gl();
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL rows count up from the bottom, while y counts down from the top. With a drawable height
    // of 600, y = 10 and height = 20, the read starts at row 570, and the loop below reverses the
    // rows.
    gl.ReadPixels(x, drawableHeight_ - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                  upsideDown.data());
    std::vector<std::uint8_t> rows(upsideDown.size());
    for (int row = 0; row < height; ++row) {
        const auto from = static_cast<std::size_t>(height - 1 - row) * rowBytes;
        std::copy_n(
            upsideDown.begin() + static_cast<std::ptrdiff_t>(from), rowBytes,
            rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * rowBytes));
    }
    return rows;
}

unsigned QuadBatch::WhiteTexture() const {
    // 0 when the texture could not be created.
    return white_ ? white_->Id() : 0;
}

}  // namespace mojo
