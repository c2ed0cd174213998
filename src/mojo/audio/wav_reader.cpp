/*
 * Finds the sample format and the sample bytes of a RIFF WAVE file by walking its chunks from byte
 * 12. The first "fmt " chunk becomes a Format, which accepts only 8, 16 or 32-bit integer PCM and
 * 32-bit float, given plainly or in the extensible form, with one to eight channels, 4000 to
 * 192000 Hz, and a block size that matches. The first "data" chunk after it ends the walk. A
 * second format chunk, data before any format, a chunk that runs past the file, or data with no
 * whole frame gives an empty result; other chunks are skipped.
 */
#include "mojo/audio/wav_reader.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace mojo::audio_detail {
namespace {

constexpr int kMaxChannels = 8;  // the most that the conversion to stereo takes
constexpr std::uint32_t kMinFrequency = 4000;
constexpr std::uint32_t kMaxFrequency = 192000;

constexpr std::uint16_t kTagPcm = 1;
constexpr std::uint16_t kTagFloat = 3;
constexpr std::uint16_t kTagExtensible = 0xFFFE;
// The extensible form names its real format by a GUID whose first two bytes are the plain tag.
constexpr std::array<std::uint8_t, 14> kSubFormatTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                         0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Builds the value from the highest byte down. Example: bytes 0x44 0xAC 0x00 0x00 give 0xAC44,
// which is 44100. The caller must keep at + count within the span.
std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

bool HasId(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view id) {
    // A span too short for the id gives false instead of reading past its end.
    return bytes.size() >= at + id.size() &&
           std::equal(id.begin(), id.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

struct Format {
    SampleType type;
    int channels;
    int frequency;
    std::size_t frameBytes;
};

std::optional<SampleType> TypeOf(std::uint16_t tag, std::uint16_t bits) {
    if (tag == kTagPcm && bits == 8) return SampleType::Unsigned8;
    if (tag == kTagPcm && bits == 16) return SampleType::Signed16;
    if (tag == kTagPcm && bits == 32) return SampleType::Signed32;
    if (tag == kTagFloat && bits == 32) return SampleType::Float32;
    return std::nullopt;
}

std::optional<Format> ReadFormat(std::span<const std::uint8_t> chunk) {
    if (chunk.size() < 16) {
        return std::nullopt;
    }
    auto tag = static_cast<std::uint16_t>(LittleEndian(chunk, 0, 2));
    const std::uint32_t channels = LittleEndian(chunk, 2, 2);
    const std::uint32_t frequency = LittleEndian(chunk, 4, 4);
    // The fields sit at fixed offsets: tag at 0, channels at 2, frequency at 4, block size at 12,
    // bits per sample at 14.
    const std::uint32_t blockAlign = LittleEndian(chunk, 12, 2);
    const auto bits = static_cast<std::uint16_t>(LittleEndian(chunk, 14, 2));
    if (tag == kTagExtensible) {
        // The extensible form needs 40 bytes; the real tag sits at offset 24, and the rest of the
        // GUID, from offset 26, must match the fixed tail.
        if (chunk.size() < 40 ||
            !std::equal(kSubFormatTail.begin(), kSubFormatTail.end(), chunk.begin() + 26)) {
            return std::nullopt;
        }
        tag = static_cast<std::uint16_t>(LittleEndian(chunk, 24, 2));
    }
    const auto type = TypeOf(tag, bits);
    if (!type || channels < 1 || channels > kMaxChannels || frequency < kMinFrequency ||
        frequency > kMaxFrequency || blockAlign != channels * bits / 8) {
        return std::nullopt;
    }
    return Format{*type, static_cast<int>(channels), static_cast<int>(frequency), blockAlign};
}

}  // namespace

std::optional<WavContents> ReadWav(std::span<const std::uint8_t> bytes) {
    if (!HasId(bytes, 0, "RIFF") || !HasId(bytes, 8, "WAVE")) {
        return std::nullopt;
    }
    std::optional<Format> format;
    // Every chunk is checked against what is left of the file before it is looked at, so a size
    // field can neither send the walk past the end nor make it allocate.
    for (std::size_t at = 12; bytes.size() - at >= 8;) {
        const std::uint32_t size = LittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // Size is compared with the bytes remaining rather than with body + size, so a huge size
        // field cannot overflow the sum.
        if (size > bytes.size() - body) {
            return std::nullopt;
        }
        const auto chunk = bytes.subspan(body, size);
        if (HasId(bytes, at, "fmt ")) {
            // A second format chunk is rejected; otherwise the assignment inside the condition
            // stores the parsed format.
            if (format || !(format = ReadFormat(chunk))) {
                return std::nullopt;
            }
        } else if (HasId(bytes, at, "data")) {
            if (!format) {
                return std::nullopt;
            }
            // Trailing bytes that do not fill a frame are cut off. Example: 1003 bytes with 4-byte
            // frames keep 1000.
            const std::size_t whole = chunk.size() / format->frameBytes * format->frameBytes;
            if (whole == 0) {
                return std::nullopt;
            }
            return WavContents{format->type, format->channels, format->frequency,
                               chunk.first(whole)};
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1u);
        if (at > bytes.size()) {
            return std::nullopt;
        }
    }
    // The chunks ended without a data chunk.
    return std::nullopt;
}

}  // namespace mojo::audio_detail
