#pragma once

#include <cstdint>

namespace mojo {

struct MipSize {
    int width;
    int height;
};

// The size of the level below: each side halved, rounded down, at least 1.
MipSize NextMipSize(MipSize size);

// Box-filters one level of premultiplied texels (rows top to bottom, `channels` bytes each)
// into the level below, of NextMipSize(size). Each new texel is the mean of the texels its
// footprint covers, weighted by how much of each it covers (on an odd side a footprint spans
// two and a fraction), rounded to nearest. `to` must not overlap `from`.
void BoxFilterDown(const std::uint8_t* from, MipSize size, int channels, std::uint8_t* to);

}  // namespace mojo
