#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mojo::audio_detail {

// Signed 16-bit samples in native byte order, interleaved when stereo.
struct Pcm16 {
    std::vector<std::int16_t> samples;
    int channels = 1;  // 1 or 2
    int frequency = 0;

    double Duration() const;
};

// Decodes any WAV encoding SDL reads into 16-bit mono or stereo, the forms OpenAL takes. Empty
// when the file is missing, truncated or not a WAV.
std::optional<Pcm16> DecodeWav(const std::string& path);

}  // namespace mojo::audio_detail
