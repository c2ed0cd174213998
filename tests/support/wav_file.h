#pragma once

// Small WAV files for the tests: a sine tone in any PCM or float layout to write, and a reader
// for what a program or a tool wrote.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace test_wav {

struct ToneWav {
    int formatTag = 1;  // 1 integer PCM, 3 IEEE float
    int bits = 16;
    int channels = 1;
    int rate = 22050;
    double seconds = 0.5;
    double toneHz = 440.0;
    double amplitude = 0.5;
    std::size_t dropBytes = 0;  // cut from the end of the data, the header left unchanged
};

// Appends the low `bytes` bytes of `value`, least significant first, as RIFF stores numbers.
void PutLe(std::string& out, std::uint32_t value, int bytes);

// The bytes of a whole RIFF WAVE file of the tone.
std::string ToneWavBytes(const ToneWav& wav);

struct WavContents {
    int formatTag = 0;  // of an extensible header, its sub-format
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<float> samples;  // interleaved, full scale at 1
    bool whole = true;           // no chunk runs past the end of the file
};

// The format and the samples of a RIFF WAVE file with a format and a data chunk, or nothing.
// Data that runs past the end is read as far as it goes.
std::optional<WavContents> ParseWav(const std::string& bytes);
std::optional<WavContents> ReadWavFile(const std::string& path);

}  // namespace test_wav
