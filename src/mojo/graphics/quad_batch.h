#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "mojo/graphics/blend_mode.h"
#include "mojo/graphics/quad_shader.h"

namespace mojo {

class Texture;

// One corner of a quad: position in window units, texture coordinates, premultiplied colour
// as bytes r, g, b, a in memory order.
struct QuadVertex {
    float x;
    float y;
    float u;
    float v;
    std::uint32_t color;
};

// Collects quads and draws each run that shares a texture and a blend mode with one GL call.
// Corners go top-left, top-right, bottom-right, bottom-left. Needs its context current while
// it is made, used and destroyed.
class QuadBatch {
public:
    // A run longer than this goes on in another draw call, and the full one is flushed to the
    // GPU at once: a software renderer then rasterises it while the rest is being built, which
    // measured a quarter off a frame of 10,000 sprites on Mesa.
    static constexpr int MaxQuads = 2048;

    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    void SetTarget(int width, int height, int drawableWidth, int drawableHeight);

    // Puts the GL state the batch relies on in place and zeroes the draw-call count.
    void BeginFrame();

    // Four corners to fill for one more quad with this texture and blend mode.
    QuadVertex* AddQuad(unsigned texture, BlendMode mode) {
        if (texture != texture_ || mode != mode_ || quads_ == MaxQuads) {
            StartRun(texture, mode);
        }
        QuadVertex* corners = vertices_.get() + static_cast<std::size_t>(quads_) * 4;
        ++quads_;
        return corners;
    }

    void Flush();
    void Clear(float r, float g, float b, float a);
    std::vector<std::uint8_t> ReadPixels(int x, int y, int width, int height);

    int DrawCalls() const { return drawCalls_; }
    unsigned WhiteTexture() const;

private:
    void StartRun(unsigned texture, BlendMode mode);
    void ApplyTarget();
    void ApplyBlendMode(BlendMode mode);
    void BindVertexArrays();

    QuadShader shader_;
    std::unique_ptr<Texture> white_;
    std::unique_ptr<QuadVertex[]> vertices_;
    unsigned indexBuffer_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned shareGroup_ = 0;
    unsigned texture_ = 0;
    BlendMode mode_ = BlendMode::Alpha;
    int quads_ = 0;
    int drawCalls_ = 0;
    unsigned boundTexture_ = 0;
    int appliedMode_ = -1;
    int width_ = 1;
    int height_ = 1;
    int drawableWidth_ = 1;
    int drawableHeight_ = 1;
};

}  // namespace mojo
