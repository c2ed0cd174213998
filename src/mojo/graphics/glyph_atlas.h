#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace mojo {

class Texture;

// One rasterised glyph: its advance, the placement of its bitmap relative to the pen on the
// baseline (y down), and where the bitmap lies in the atlas.
struct Glyph {
    float advance = 0.0f;
    int left = 0;
    int top = 0;  // distance from the baseline up to the bitmap's top row
    int width = 0;
    int height = 0;
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 0.0f;
    float v1 = 0.0f;
};

// A FreeType face at one pixel size, its glyphs rasterised on first use and packed in rows
// into one texture. A glyph that no longer fits keeps its advance and is left out of drawing.
class GlyphAtlas {
public:
    static constexpr int Size = 512;

    // Null when the bytes are not a font FreeType can read.
    static std::unique_ptr<GlyphAtlas> Create(std::vector<std::uint8_t> fontBytes, float pixelSize);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    float LineHeight() const { return lineHeight_; }
    float Ascender() const { return ascender_; }

    const Glyph& GetGlyph(char32_t codePoint);

    // The atlas texture with every glyph rasterised so far, made or refreshed in the current
    // context; null when none is current.
    const Texture* GetTexture();

private:
    struct FreeTypeFace;
    GlyphAtlas(std::unique_ptr<FreeTypeFace> face, float lineHeight, float ascender);
    Glyph Rasterise(char32_t codePoint);

    std::unique_ptr<FreeTypeFace> face_;
    float lineHeight_;
    float ascender_;
    std::vector<Glyph> ascii_;
    std::vector<bool> asciiReady_;
    std::unordered_map<char32_t, Glyph> others_;
    std::vector<std::uint8_t> pixels_;  // luminance-alpha pairs, premultiplied white
    int penX_ = 1;
    int penY_ = 1;
    int rowHeight_ = 0;
    bool dirty_ = true;
    std::unique_ptr<Texture> texture_;
};

}  // namespace mojo
