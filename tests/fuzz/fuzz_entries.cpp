#include "fuzz/fuzz_entries.h"

#include <vector>

#include "mojo/audio/wav_decoder.h"
#include "mojo/graphics/glyph_atlas.h"
#include "mojo/graphics/image_decoder.h"

namespace fuzz {
namespace {

// What the software renderer allows; the decoder is given the same limit the game is.
constexpr int kMaxTextureSide = 16384;

// Text as the game draws it, and a few code points outside ASCII and outside most fonts.
constexpr char32_t kCodePoints[] = {U' ',      U'0',      U'9',      U'A',      U'Z',
                                    U'a',      U'z',      U':',      U'!',      U'?',
                                    U'\u00E9', U'\u00DF', U'\u20AC', U'\uFFFD', U'\U0001F600'};

}  // namespace

void DecodeImageInput(std::span<const std::uint8_t> bytes) {
    (void)mojo::DecodeImage(bytes, kMaxTextureSide);
}

void DecodeWavInput(std::span<const std::uint8_t> bytes) {
    (void)mojo::audio_detail::DecodeWav(bytes);
}

void LoadFontInput(std::span<const std::uint8_t> bytes) {
    auto atlas =
        mojo::GlyphAtlas::Create(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), 16.0f);
    if (!atlas) {
        return;
    }
    for (const char32_t codePoint : kCodePoints) {
        (void)atlas->GetGlyph(codePoint);
    }
}

Entry EntryFor(std::string_view target) {
    if (target == "image") return DecodeImageInput;
    if (target == "wav") return DecodeWavInput;
    if (target == "font") return LoadFontInput;
    return nullptr;
}

}  // namespace fuzz
