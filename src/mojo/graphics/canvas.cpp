/*
 * Turns drawing calls into textured quads handed to a QuadBatch, each tagged with a texture id and
 * the current blend mode. The colour is held twice: as set, for GetColor, and packed premultiplied
 * into four bytes that every vertex carries, refreshed on each SetColor. Filled rectangles sample
 * the batch's WhiteTexture, images their own texture, and text the font's glyph atlas, whose
 * glyphs are all rasterised before the atlas texture is fetched. BeginFrame resets colour, blend
 * mode and font; the batch decides when runs of quads become GL draw calls.
 */
#include "mojo/graphics/canvas.h"

#include <algorithm>
#include <cmath>

#include "mojo/graphics/font.h"
#include "mojo/graphics/glyph_atlas.h"
#include "mojo/graphics/image.h"
#include "mojo/graphics/quad_batch.h"
#include "mojo/graphics/texture.h"
#include "mojo/graphics/utf8.h"

namespace mojo {
namespace {

// Clamping keeps out-of-range components from wrapping when they are packed into a byte.
float Unit(float component) {
    return std::clamp(component, 0.0f, 1.0f);
}

// Expects 0..1 and rounds to nearest, so 0.5 gives lround(127.5) = 128.
std::uint32_t ToByte(float unit) {
    return static_cast<std::uint32_t>(std::lround(unit * 255.0f));
}

// Bytes r, g, b, a in memory order, premultiplied.
std::uint32_t PackPremultiplied(core::Color color) {
    // The colour channels are multiplied by the clamped alpha before rounding: (1, 0.5, 0, 0.5)
    // packs as bytes 128, 64, 0, 128.
    const float alpha = Unit(color.a);
    const std::uint32_t r = ToByte(Unit(color.r) * alpha);
    const std::uint32_t g = ToByte(Unit(color.g) * alpha);
    const std::uint32_t b = ToByte(Unit(color.b) * alpha);
    const std::uint32_t a = ToByte(alpha);
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                   static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)};
    std::uint32_t packed = 0;
    // Copying the bytes, rather than shifting them into place, keeps r at the lowest address
    // whatever the platform's byte order.
    std::copy_n(bytes, 4, reinterpret_cast<std::uint8_t*>(&packed));
    return packed;
}

}  // namespace

Canvas::Canvas(int width, int height)
    : batch_(std::make_unique<QuadBatch>()), width_(width), height_(height) {
    // Until Resize is called, the drawable size is taken to equal the window size.
    batch_->SetTarget(width, height, width, height);
    packedColor_ = PackPremultiplied(color_);
}

Canvas::~Canvas() = default;

void Canvas::Resize(int width, int height, int drawableWidth, int drawableHeight) {
    width_ = width;
    height_ = height;
    // Only the window-unit size is kept here; the drawable size goes to the batch alone.
    batch_->SetTarget(width, height, drawableWidth, drawableHeight);
}

int Canvas::GetWidth() const {
    return width_;
}

int Canvas::GetHeight() const {
    return height_;
}

void Canvas::BeginFrame(Font* defaultFont) {
    batch_->BeginFrame();
    // Going through SetColor keeps packedColor_ in step with color_.
    SetColor(core::Color::White());
    blendMode_ = BlendMode::Alpha;
    font_ = defaultFont;
}

void Canvas::ClearToColor(core::Color color) {
    const float alpha = Unit(color.a);
    // Premultiplied like the drawing colours, so clearing to (1, 0, 0, 0.5) gives (0.5, 0, 0,
    // 0.5).
    batch_->Clear(Unit(color.r) * alpha, Unit(color.g) * alpha, Unit(color.b) * alpha, alpha);
}

void Canvas::SetBlendMode(BlendMode mode) {
    blendMode_ = mode;
}

BlendMode Canvas::GetBlendMode() const {
    return blendMode_;
}

void Canvas::SetColor(core::Color color) {
    color_ = color;
    packedColor_ = PackPremultiplied(color);
}

core::Color Canvas::GetColor() const {
    return color_;
}

void Canvas::SetFont(Font* font) {
    font_ = font;
}

Font* Canvas::GetFont() const {
    return font_;
}

void Canvas::DrawFilledRect(float x, float y, float width, float height) {
    // Every corner samples the same point (0.5, 0.5) of the WhiteTexture, so the whole quad shows
    // one texel tinted by the packed colour.
    QuadVertex* corner = batch_->AddQuad(batch_->WhiteTexture(), blendMode_);
    const std::uint32_t color = packedColor_;
    // The corners go top-left, top-right, bottom-right, bottom-left, the order every quad in this
    // class uses.
    corner[0] = {x, y, 0.5f, 0.5f, color};
    corner[1] = {x + width, y, 0.5f, 0.5f, color};
    corner[2] = {x + width, y + height, 0.5f, 0.5f, color};
    corner[3] = {x, y + height, 0.5f, 0.5f, color};
}

void Canvas::DrawImageTransformed(const Image* image, float x, float y, float rotation,
                                  float scaleX, float scaleY) {
    if (image == nullptr) {
        return;
    }
    const Texture& texture = image->GetTexture();
    const float width = static_cast<float>(texture.Width()) * scaleX;
    const float height = static_cast<float>(texture.Height()) * scaleY;
    const core::Vec2 handle = image->GetHandle();
    // The handle is a fraction of the scaled size: a 64×32 texture with handle (0.5, 0.5) spans
    // left -32, top -16, right 32 and bottom 16 around (x, y).
    const float left = -handle.x * width;
    const float top = -handle.y * height;
    const float right = left + width;
    const float bottom = top + height;
    // y grows downward, so a counter-clockwise turn on screen maps (px, py) to
    // (px cos + py sin, -px sin + py cos).
    const float cosine = std::cos(rotation);
    const float sine = std::sin(rotation);
    // Each product is computed once and shared by the two corners on that edge. At rotation π/2
    // (cos 0, sin 1), the top-left corner (-32, -16) lands at (x - 16, y + 32).
    const float leftCos = left * cosine;
    const float leftSin = left * sine;
    const float rightCos = right * cosine;
    const float rightSin = right * sine;
    const float topCos = top * cosine;
    const float topSin = top * sine;
    const float bottomCos = bottom * cosine;
    const float bottomSin = bottom * sine;
    const std::uint32_t color = packedColor_;
    QuadVertex* corner = batch_->AddQuad(texture.Id(), blendMode_);
    corner[0] = {x + leftCos + topSin, y - leftSin + topCos, 0.0f, 0.0f, color};
    corner[1] = {x + rightCos + topSin, y - rightSin + topCos, 1.0f, 0.0f, color};
    corner[2] = {x + rightCos + bottomSin, y - rightSin + bottomCos, 1.0f, 1.0f, color};
    corner[3] = {x + leftCos + bottomSin, y - leftSin + bottomCos, 0.0f, 1.0f, color};
}

void Canvas::DrawText(std::string_view text, float x, float y, float handleX, float handleY) {
    if (text.empty() || font_ == nullptr) {
        return;
    }
    GlyphAtlas& atlas = font_->Atlas();
    // Measuring is skipped when handleX is 0, since the width would only be multiplied by it.
    const float width = handleX != 0.0f ? font_->MeasureTextWidth(text) : 0.0f;
    // Glyph bitmaps sit on whole pixels so that they stay crisp.
    float penX = std::round(x - width * handleX);
    // The ascender moves from the top of the line down to the baseline: y 10, handleY 0 and
    // ascender 12.3 give a baseline of 22.
    const float baseline = std::round(y - atlas.LineHeight() * handleY + atlas.Ascender());
    // Rasterise every glyph first, so the texture is complete before quads refer to it.
    for (std::size_t at = 0; at < text.size();) {
        // The loop has no step of its own and relies on NextCodePoint to move `at` past each
        // character.
        atlas.GetGlyph(NextCodePoint(text, at));
    }
    const Texture* texture = atlas.GetTexture();
    // A null texture ends the call before any quad is added, so none can refer to a missing
    // texture.
    if (texture == nullptr) {
        return;
    }
    const std::uint32_t color = packedColor_;
    for (std::size_t at = 0; at < text.size();) {
        // The glyph is cached from the first loop, so it is not rasterised again and its UVs
        // belong to the texture just fetched.
        const Glyph& glyph = atlas.GetGlyph(NextCodePoint(text, at));
        // Glyphs without a bitmap, such as those that failed to load or did not fit the atlas, add
        // no quad but still move the pen.
        if (glyph.width > 0) {
            const float left = penX + static_cast<float>(glyph.left);
            // glyph.top counts upward from the baseline, so it is subtracted in this y-down space.
            const float top = baseline - static_cast<float>(glyph.top);
            const float right = left + static_cast<float>(glyph.width);
            const float bottom = top + static_cast<float>(glyph.height);
            QuadVertex* corner = batch_->AddQuad(texture->Id(), blendMode_);
            corner[0] = {left, top, glyph.u0, glyph.v0, color};
            corner[1] = {right, top, glyph.u1, glyph.v0, color};
            corner[2] = {right, bottom, glyph.u1, glyph.v1, color};
            corner[3] = {left, bottom, glyph.u0, glyph.v1, color};
        }
        penX += glyph.advance;
    }
}

void Canvas::Flush() {
    batch_->Flush();
}

std::vector<std::uint8_t> Canvas::ReadPixels(int x, int y, int width, int height) {
    return batch_->ReadPixels(x, y, width, height);
}

int Canvas::DrawCallCount() const {
    return batch_->DrawCalls();
}

}  // namespace mojo
