#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace mojo::audio_detail {

// Signed 16-bit samples in native byte order, interleaved when stereo.
struct Pcm16 {
    std::vector<std::int16_t> samples;
    int channels = 1;  // 1 or 2
    int frequency = 0;

    double Duration() const;
};

// Decodes the bytes of a WAV file in a layout that ReadWav accepts into 16-bit mono or stereo,
// the forms OpenAL takes; more channels are mixed down to stereo. Empty for anything else. Time
// and memory grow with the bytes given, never with what a header claims.
std::optional<Pcm16> DecodeWav(std::span<const std::uint8_t> bytes);

}  // namespace mojo::audio_detail
