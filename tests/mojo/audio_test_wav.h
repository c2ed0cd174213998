#pragma once

// Writes small WAV files for the sound tests: a sine tone in any PCM or float layout, and
// deliberately damaged variants.

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace audio_test {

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

inline void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

inline std::string ToneWavBytes(const ToneWav& w) {
    const auto frames = static_cast<std::size_t>(w.seconds * w.rate);
    std::string data;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / w.rate;
        const double v = w.amplitude * std::sin(2.0 * std::numbers::pi * w.toneHz * t);
        for (int c = 0; c < w.channels; ++c) {
            if (w.formatTag == 3) {
                const float f = static_cast<float>(v);
                std::uint32_t raw = 0;
                std::memcpy(&raw, &f, sizeof raw);
                PutLe(data, raw, 4);
            } else if (w.bits == 8) {
                PutLe(data, static_cast<std::uint32_t>(std::lround(128.0 + 127.0 * v)), 1);
            } else {
                const auto s = static_cast<std::int16_t>(std::lround(32767.0 * v));
                PutLe(data, static_cast<std::uint16_t>(s), 2);
            }
        }
    }
    const auto blockAlign = static_cast<std::uint32_t>(w.channels * w.bits / 8);
    std::string out = "RIFF";
    PutLe(out, static_cast<std::uint32_t>(36 + data.size()), 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, static_cast<std::uint32_t>(w.formatTag), 2);
    PutLe(out, static_cast<std::uint32_t>(w.channels), 2);
    PutLe(out, static_cast<std::uint32_t>(w.rate), 4);
    PutLe(out, static_cast<std::uint32_t>(w.rate) * blockAlign, 4);
    PutLe(out, blockAlign, 2);
    PutLe(out, static_cast<std::uint32_t>(w.bits), 2);
    out += "data";
    PutLe(out, static_cast<std::uint32_t>(data.size()), 4);
    out += data;
    out.resize(out.size() - std::min(w.dropBytes, data.size()));
    return out;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A path in the test's temporary folder, unique to this process.
inline std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + "nebrix_" + std::to_string(getpid()) + "_" + name;
}

// Tests play on OpenAL Soft's null driver unless the environment chose another one; call before
// the first use of the audio device.
inline void PreferNullAudioDriver() {
    setenv("ALSOFT_DRIVERS", "null", 0);
}

inline std::string WriteTone(const std::string& name, const ToneWav& w = {}) {
    const std::string path = TempPath(name);
    WriteFile(path, ToneWavBytes(w));
    return path;
}

}  // namespace audio_test
