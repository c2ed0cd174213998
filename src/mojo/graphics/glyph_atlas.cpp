/*
 * Rasterises glyphs with FreeType on first request and copies their bitmaps into a CPU-side
 * 512×512 luminance-alpha image packed in shelves, then uploads that image as a texture on
 * request. GetGlyph caches each result, failures included, in a fixed 128-slot array for ASCII and
 * in a map for the rest. Rasterise moves the shared pen and row height and marks the image dirty.
 * GetTexture turns that flag into a full upload or a fresh texture, so callers rasterise first and
 * fetch the texture afterwards.
 */
#include "mojo/graphics/glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "mojo/graphics/texture.h"

namespace mojo {

struct GlyphAtlas::FreeTypeFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::vector<std::uint8_t> bytes;  // FreeType reads the face from here for its whole life

    // The face is released before the library that created it.
    ~FreeTypeFace() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
};

std::unique_ptr<GlyphAtlas> GlyphAtlas::Create(std::vector<std::uint8_t> fontBytes,
                                               float pixelSize) {
    auto face = std::make_unique<FreeTypeFace>();
    face->bytes = std::move(fontBytes);
    // Empty bytes are refused before FreeType sees them; each early return leaves the destructor
    // to release whatever was made.
    if (face->bytes.empty() || FT_Init_FreeType(&face->library) != 0) {
        return nullptr;
    }
    if (FT_New_Memory_Face(face->library, face->bytes.data(),
                           static_cast<FT_Long>(face->bytes.size()), 0, &face->face) != 0) {
        face->face = nullptr;
        return nullptr;
    }
    // The size is rounded to whole pixels, so 15.6 asks for 16.
    const auto pixels = static_cast<FT_UInt>(std::lround(pixelSize));
    if (FT_Set_Pixel_Sizes(face->face, 0, pixels) != 0) {
        return nullptr;
    }
    const FT_Size_Metrics& metrics = face->face->size->metrics;
    // FreeType gives these metrics in 26.6 fixed point, hence the division by 64.
    const float lineHeight = static_cast<float>(metrics.height) / 64.0f;
    const float ascender = static_cast<float>(metrics.ascender) / 64.0f;
    return std::unique_ptr<GlyphAtlas>(new GlyphAtlas(std::move(face), lineHeight, ascender));
}

// pixels_ starts as 512 × 512 × 2 = 524288 zero bytes, which is fully transparent. ascii_ never
// grows, so references that GetGlyph returns into it stay valid, as do references into the map.
GlyphAtlas::GlyphAtlas(std::unique_ptr<FreeTypeFace> face, float lineHeight, float ascender)
    : face_(std::move(face)),
      lineHeight_(lineHeight),
      ascender_(ascender),
      ascii_(128),
      asciiReady_(128, false),
      pixels_(static_cast<std::size_t>(Size) * Size * 2, 0) {}

GlyphAtlas::~GlyphAtlas() = default;

const Glyph& GlyphAtlas::GetGlyph(char32_t codePoint) {
    if (codePoint < 128) {
        if (!asciiReady_[codePoint]) {
            ascii_[codePoint] = Rasterise(codePoint);
            asciiReady_[codePoint] = true;
        }
        return ascii_[codePoint];
    }
    auto found = others_.find(codePoint);
    if (found == others_.end()) {
        found = others_.emplace(codePoint, Rasterise(codePoint)).first;
    }
    return found->second;
}

Glyph GlyphAtlas::Rasterise(char32_t codePoint) {
    Glyph glyph;
    FT_Face face = face_->face;
    // A character the face lacks maps to index 0, which FreeType loads as its missing-glyph shape.
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) {
        return glyph;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    // Empty or non-grey bitmaps keep their advance and placement but take no atlas space.
    if (width == 0 || height == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        return glyph;
    }
    // Shelf packing with a one-texel gap so that linear filtering never bleeds.
    if (penX_ + width + 1 > Size) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    // A glyph wider than 510 texels can never fit, and a glyph too tall for the space left below
    // the current shelf is dropped.
    if (penY_ + height + 1 > Size || width + 2 > Size) {
        return glyph;
    }
    for (int row = 0; row < height; ++row) {
        const unsigned char* source =
            bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::uint8_t* target =
            pixels_.data() + (static_cast<std::size_t>(penY_ + row) * Size + penX_) * 2;
        for (int column = 0; column < width; ++column) {
            // Both bytes take the coverage value, which gives white premultiplied by coverage.
            target[column * 2] = source[column];
            target[column * 2 + 1] = source[column];
        }
    }
    glyph.width = width;
    glyph.height = height;
    // UVs are texel edges divided by 512: a glyph 10 wide at pen x 1 spans u from 1/512 to 11/512.
    constexpr float texel = 1.0f / static_cast<float>(Size);
    glyph.u0 = static_cast<float>(penX_) * texel;
    glyph.v0 = static_cast<float>(penY_) * texel;
    glyph.u1 = static_cast<float>(penX_ + width) * texel;
    glyph.v1 = static_cast<float>(penY_ + height) * texel;
    penX_ += width + 1;
    rowHeight_ = std::max(rowHeight_, height);
    dirty_ = true;
    return glyph;
}

const Texture* GlyphAtlas::GetTexture() {
    if (!texture_ || !texture_->IsValidInCurrentContext()) {
        texture_ =
            Texture::Create(Size, Size, TexelFormat::LuminanceAlpha, pixels_.data(), TextureFilter);
        // A new texture already holds every glyph, so nothing stays dirty unless creation failed.
        dirty_ = texture_ == nullptr;
    } else if (dirty_) {
        texture_->Update(pixels_.data());
        dirty_ = false;
    }
    return texture_.get();
}

}  // namespace mojo
