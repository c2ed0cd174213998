#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "mojo/graphics/blend_mode.h"

namespace mojo {

class Font;
class Image;
class QuadBatch;

// Draws onto the current GL context in window units, origin at the top-left, y down. Draws are
// batched: one GL draw call per run of quads that share a texture and a blend mode. Filled
// rectangles and text go through the same batch.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The size in window units and the drawable size in pixels (larger on HiDPI displays).
    void Resize(int width, int height, int drawableWidth, int drawableHeight);
    int GetWidth() const;
    int GetHeight() const;

    // The state every frame starts with: white, the given font, blend mode Alpha.
    void BeginFrame(Font* defaultFont);

    void ClearToColor(core::Color color);
    void SetBlendMode(BlendMode mode);
    BlendMode GetBlendMode() const;
    void SetColor(core::Color color);
    core::Color GetColor() const;
    void SetFont(Font* font);
    Font* GetFont() const;

    // A rectangle in the current colour, its top-left corner at (x, y).
    void DrawFilledRect(float x, float y, float width, float height);

    // The image with its handle at (x, y), rotated by `rotation` radians about the handle
    // (positive turns counter-clockwise on screen) and scaled along its own axes. A null image
    // draws nothing.
    void DrawImageTransformed(const Image* image, float x, float y, float rotation, float scaleX,
                              float scaleY);

    // The text in the current font and colour, its top-left corner at
    // (x - width * handleX, y - fontHeight * handleY). An empty text or no font draws nothing.
    void DrawText(std::string_view text, float x, float y, float handleX = 0.0f,
                  float handleY = 0.0f);

    // Sends what is batched to the GPU.
    void Flush();

    // Flushes, then reads back RGBA pixels of a rectangle given in drawable pixels, rows top to
    // bottom.
    std::vector<std::uint8_t> ReadPixels(int x, int y, int width, int height);

    // GL draw calls issued since the last BeginFrame.
    int DrawCallCount() const;

private:
    std::unique_ptr<QuadBatch> batch_;
    int width_;
    int height_;
    core::Color color_ = core::Color::White();
    std::uint32_t packedColor_ = 0xFFFFFFFFu;  // color_ premultiplied, clamped, as bytes
    BlendMode blendMode_ = BlendMode::Alpha;
    Font* font_ = nullptr;
};

}  // namespace mojo
