#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace mojo {

// Decodes a JPEG of the given size (as its header states, already checked against the limits)
// into straight-alpha RGBA, rows top to bottom. Nothing on damaged data: any error and any
// warning from libjpeg (a file cut short, corrupt entropy data) fails the decode, as does a
// file too small to hold the pixels its header claims. The pixel buffer grows with the rows
// actually decoded, so a file whose data runs out early costs little. Never prints, and may
// run on several threads at once.
std::optional<std::vector<std::uint8_t>> DecodeJpeg(std::span<const std::uint8_t> bytes, int width,
                                                    int height);

}  // namespace mojo
