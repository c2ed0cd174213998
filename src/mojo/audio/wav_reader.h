#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace mojo::audio_detail {

enum class SampleType { Unsigned8, Signed16, Signed32, Float32 };

// The sample layout and the whole frames of a WAV file, pointing into its bytes.
struct WavContents {
    SampleType type = SampleType::Signed16;
    int channels = 0;
    int frequency = 0;
    std::span<const std::uint8_t> frames;
};

// Accepted: little-endian integer PCM of 8, 16 or 32 bits or 32-bit float, plain or in the
// extensible form, 1 to 8 channels, 4 to 192 kHz. Nothing for anything else, for a chunk that
// claims more bytes than the file holds, or for a file without a whole frame. Reads the header
// fields only as far as the bytes go and allocates nothing.
std::optional<WavContents> ReadWav(std::span<const std::uint8_t> bytes);

}  // namespace mojo::audio_detail
