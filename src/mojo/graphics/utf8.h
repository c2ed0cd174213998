#pragma once

#include <cstddef>
#include <string_view>

namespace mojo {

// The code point that starts at `at`, advancing `at` past it. A malformed sequence yields
// U+FFFD and skips one byte.
inline char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07u;
    } else {
        return U'\uFFFD';
    }
    if (at + static_cast<std::size_t>(extra) > text.size()) {
        return U'\uFFFD';
    }
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            return U'\uFFFD';
        }
        value = (value << 6) | (next & 0x3Fu);
    }
    at += static_cast<std::size_t>(extra);
    return value;
}

}  // namespace mojo
