#pragma once

// The loaders as the fuzzers drive them, one call per input; the regression test replays saved
// inputs through the same calls.

#include <cstdint>
#include <span>
#include <string_view>

namespace fuzz {

void DecodeImageInput(std::span<const std::uint8_t> bytes);
void DecodeWavInput(std::span<const std::uint8_t> bytes);
void LoadFontInput(std::span<const std::uint8_t> bytes);

// The call for a target's name ("image", "wav", "font"); null for any other name.
using Entry = void (*)(std::span<const std::uint8_t>);
Entry EntryFor(std::string_view target);

}  // namespace fuzz
