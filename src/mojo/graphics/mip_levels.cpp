/*
 * Builds the next smaller mip level from one level of texels. BoxFilterDown takes a plain 2x2
 * average when both sides are even. Otherwise it uses an exact area-weighted filter. That filter
 * first computes, per axis, which source texels each destination texel overlaps and by how much,
 * then combines a row footprint and a column footprint for every output texel.
 */
#include "mojo/graphics/mip_levels.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace mojo {
namespace {

// Which source texels one destination texel covers along a side, and by how much. In units
// where a source texel is `to` wide, destination texel i spans [i * from, (i + 1) * from).
struct Footprint {
    int first;
    int count;
    int weights[3];
};

// Works in integer units where a source texel is `to` wide and a destination texel is `from` wide,
// so weights stay exact. For 5 to 2, texel 0 covers source 0..2 with weights 2, 2, 1 and texel 1
// covers source 2..4 with weights 1, 2, 2. Each footprint's weights sum to `from`. With `to` from
// NextMipSize, a footprint spans at most three source texels.
std::vector<Footprint> Footprints(int from, int to) {
    std::vector<Footprint> result(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const int begin = i * from;
        const int end = begin + from;
        Footprint& f = result[static_cast<std::size_t>(i)];
        f.first = begin / to;
        f.count = 0;
        for (int j = f.first; j * to < end; ++j) {
            f.weights[f.count++] = std::min(end, (j + 1) * to) - std::max(begin, j * to);
        }
    }
    return result;
}

// Both sides even: every texel is the plain mean of a 2x2 block.
void HalveEven(const std::uint8_t* from, MipSize size, int channels, std::uint8_t* to) {
    const std::size_t row =
        static_cast<std::size_t>(size.width) * static_cast<std::size_t>(channels);
    const int width = size.width / 2;
    const int height = size.height / 2;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* top = from + static_cast<std::size_t>(2 * y) * row;
        const std::uint8_t* bottom = top + row;
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < channels; ++c) {
                // Four bytes of at most 255 each, so the sum fits easily; + 2 rounds the mean to
                // nearest, for example 1 + 2 + 2 + 2 = 7 gives 9 / 4 = 2.
                const unsigned sum = top[c] + top[c + channels] + bottom[c] + bottom[c + channels];
                *to++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
            // Steps past the two source texels just averaged on each row.
            top += 2 * channels;
            bottom += 2 * channels;
        }
    }
}

void FilterAnySize(const std::uint8_t* from, MipSize size, int channels, std::uint8_t* to) {
    const MipSize next = NextMipSize(size);
    const std::vector<Footprint> columns = Footprints(size.width, next.width);
    const std::vector<Footprint> rows = Footprints(size.height, next.height);
    // Each footprint's weights sum to the source side's length.
    const std::uint64_t total =
        static_cast<std::uint64_t>(size.width) * static_cast<std::uint64_t>(size.height);
    const std::size_t stride =
        static_cast<std::size_t>(size.width) * static_cast<std::size_t>(channels);
    // Output is written row by row, column by column, channel by channel, matching the source
    // layout.
    for (const Footprint& r : rows) {
        for (const Footprint& col : columns) {
            for (int c = 0; c < channels; ++c) {
                std::uint64_t sum = 0;
                for (int ry = 0; ry < r.count; ++ry) {
                    const std::uint8_t* line =
                        from + static_cast<std::size_t>(r.first + ry) * stride + c;
                    std::uint64_t lineSum = 0;
                    for (int cx = 0; cx < col.count; ++cx) {
                        lineSum += static_cast<std::uint64_t>(col.weights[cx]) *
                                   line[static_cast<std::size_t>((col.first + cx) * channels)];
                    }
                    // The row weight scales the whole weighted line, so each term carries column
                    // weight times row weight. Summed over the footprint, the weights total width
                    // * height. For one row of 10, 20, 30, 40, 50 filtered to two texels, the
                    // first gets 2*10 + 2*20 + 1*30 = 90, then (90 + 2) / 5 = 18.
                    sum += lineSum * static_cast<std::uint64_t>(r.weights[ry]);
                }
                *to++ = static_cast<std::uint8_t>((sum + total / 2) / total);
            }
        }
    }
}

}  // namespace

MipSize NextMipSize(MipSize size) {
    return {std::max(1, size.width / 2), std::max(1, size.height / 2)};
}

void BoxFilterDown(const std::uint8_t* from, MipSize size, int channels, std::uint8_t* to) {
    if (size.width % 2 == 0 && size.height % 2 == 0) {
        HalveEven(from, size, channels, to);
    } else {
        FilterAnySize(from, size, channels, to);
    }
}

}  // namespace mojo
