#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace mojo {

// Larger than any picture the game could want, small enough that decoding one stays cheap.
inline constexpr std::size_t kMaxImagePixels = 16u << 20;

// Premultiplied RGBA, rows top to bottom.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Decodes a PNG or a JPEG, told apart by content whatever the file is named; nothing for any
// other format, for damaged data, or when the header's size exceeds maxSide on either axis or
// kMaxImagePixels in all (checked before any pixel is decoded). Needs no GL context and may run
// on several threads at once.
std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> bytes, int maxSide);

// The same for a file, through the asset schemes.
std::optional<DecodedImage> DecodeImageFile(std::string_view path, int maxSide);

// Straight alpha in, premultiplied out, rounded to nearest.
void PremultiplyAlpha(std::uint8_t* rgba, std::size_t texels);

}  // namespace mojo
