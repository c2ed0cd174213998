/*
 * Loads a font file's bytes, hands them to a GlyphAtlas that then owns them together with the
 * FreeType face, and answers size questions from that atlas.
 */
#include "mojo/graphics/font.h"

#include "core/file_bytes.h"
#include "mojo/graphics/glyph_atlas.h"
#include "mojo/graphics/utf8.h"

namespace mojo {

std::unique_ptr<Font> Font::Load(std::string_view path, float pixelSize) {
    auto bytes = core::ReadFileBytes(path);
    if (!bytes) {
        return nullptr;
    }
    auto atlas = GlyphAtlas::Create(std::move(*bytes), pixelSize);
    if (!atlas) {
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(std::move(atlas)));
}

Font::Font(std::unique_ptr<GlyphAtlas> atlas) : atlas_(std::move(atlas)) {}

Font::~Font() = default;

float Font::GetHeight() const {
    return atlas_->LineHeight();
}

float Font::MeasureTextWidth(std::string_view text) const {
    float width = 0.0f;
    for (std::size_t at = 0; at < text.size();) {
        // GetGlyph rasterises glyphs it has not seen yet, so measuring also fills the atlas; a
        // glyph that failed to load adds 0.
        width += atlas_->GetGlyph(NextCodePoint(text, at)).advance;
    }
    return width;
}

}  // namespace mojo
