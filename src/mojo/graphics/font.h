#pragma once

#include <memory>
#include <string_view>

namespace mojo {

class GlyphAtlas;

// A TrueType face rasterised by FreeType at one pixel size, its glyphs packed into an atlas
// texture when first drawn.
class Font {
public:
    // Null when the file is missing or not a font.
    static std::unique_ptr<Font> Load(std::string_view path, float pixelSize);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The line height in pixels.
    float GetHeight() const;

    // The sum of the advances of the text's glyphs (UTF-8).
    float MeasureTextWidth(std::string_view text) const;

    GlyphAtlas& Atlas() const { return *atlas_; }

private:
    explicit Font(std::unique_ptr<GlyphAtlas> atlas);

    std::unique_ptr<GlyphAtlas> atlas_;
};

}  // namespace mojo
