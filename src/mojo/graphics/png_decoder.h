#pragma once

#include <cstdint>
#include <span>

namespace mojo {

// Decodes a PNG of the given size (as its header states, already checked against the limits)
// into straight-alpha RGBA: rows top to bottom, width * height * 4 bytes at `rgba`. Any bit
// depth, palette or grey is widened to that; gamma is left as stored. False on damaged data;
// never prints, and may run on several threads at once.
bool DecodePng(std::span<const std::uint8_t> bytes, int width, int height, std::uint8_t* rgba);

}  // namespace mojo
