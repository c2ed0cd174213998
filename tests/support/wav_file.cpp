/*
 * Writes RIFF WAVE files of a sine tone and reads WAVE bytes back into their format and float
 * samples. ToneWavBytes builds the data first so the header can carry its size; ParseWav walks
 * chunks by their little-endian sizes through Le and SampleOf, and ReadWavFile only loads a file
 * for it.
 */
#include "support/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>

namespace test_wav {

void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

namespace {

// Builds the value from the last byte down, so bytes 78 56 read as 0x5678; callers keep the range
// inside bytes.
std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

float SampleOf(std::uint32_t raw, int formatTag, int width) {
    if (formatTag == 3) {
        float value = 0.0f;
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }
    // 8-bit samples are unsigned around 128, so 0 maps to -1 and 255 to about 0.992; 16-bit ones
    // divide by 32768 after sign extension.
    if (width == 1) return (static_cast<float>(raw) - 128.0f) / 128.0f;
    if (width == 2) return static_cast<float>(static_cast<std::int16_t>(raw)) / 32768.0f;
    return static_cast<float>(static_cast<std::int32_t>(raw)) / 2147483648.0f;
}

}  // namespace

std::string ToneWavBytes(const ToneWav& w) {
    // Truncated, so 0.5 s at 22050 Hz gives 11025 frames, each with the same value on every
    // channel.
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
                // With v = 0.5, 8-bit gives lround(191.5) = 192 and 16-bit gives lround(16383.5) =
                // 16384.
                PutLe(data, static_cast<std::uint32_t>(std::lround(128.0 + 127.0 * v)), 1);
            } else {
                const auto s = static_cast<std::int16_t>(std::lround(32767.0 * v));
                PutLe(data, static_cast<std::uint16_t>(s), 2);
            }
        }
    }
    // Two channels of 16 bits make 4-byte frames and, at 22050 Hz, a byte rate of 88200.
    const auto blockAlign = static_cast<std::uint32_t>(w.channels * w.bits / 8);
    std::string out = "RIFF";
    // 36 counts WAVE, the 24-byte format chunk and the data chunk's 8-byte header.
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
    // The sizes above still claim the full data, so ParseWav reports whole as false.
    out.resize(out.size() - std::min(w.dropBytes, data.size()));
    return out;
}

std::optional<WavContents> ParseWav(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    WavContents wav;
    bool haveFormat = false;
    bool haveData = false;
    for (std::size_t at = 12; at + 8 <= bytes.size() && !haveData;) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = Le(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // end clamps reading to the file, while whole records that a chunk's claimed size ran past
        // it.
        const std::size_t end = std::min(bytes.size(), body + size);
        wav.whole = wav.whole && body + size <= bytes.size();
        if (id == "fmt " && end - body >= 16) {
            wav.formatTag = static_cast<int>(Le(bytes, body, 2));
            wav.channels = static_cast<int>(Le(bytes, body + 2, 2));
            wav.rate = static_cast<int>(Le(bytes, body + 4, 4));
            wav.bits = static_cast<int>(Le(bytes, body + 14, 2));
            // For the extensible tag 0xFFFE, the sub-format GUID at offset 24 begins with the real
            // format tag.
            if (wav.formatTag == 0xFFFE && end - body >= 26) {
                wav.formatTag = static_cast<int>(Le(bytes, body + 24, 2));
            }
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            const int width = wav.bits / 8;
            // Whole samples only: a trailing partial sample is dropped, and bits under 8 give
            // width 0 and no samples.
            for (std::size_t i = body; width > 0 && i + static_cast<std::size_t>(width) <= end;
                 i += static_cast<std::size_t>(width)) {
                wav.samples.push_back(SampleOf(Le(bytes, i, width), wav.formatTag, width));
            }
            haveData = true;
        }
        // Chunk bodies are padded to even length, so a 3-byte body puts the next chunk 4 bytes on.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) return std::nullopt;
    return wav;
}

std::optional<WavContents> ReadWavFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return ParseWav(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

}  // namespace test_wav
