// The WAV decoder alone, on bytes made here.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "mojo/audio/wav_decoder.h"
#include "support/audio_test_wav.h"

namespace {

using audio_test::PutLe;

// Copies the text into the byte vector that DecodeWav takes. A disengaged optional is what every
// refusal test below looks for.
std::optional<mojo::audio_detail::Pcm16> Decode(const std::string& wav) {
    const std::vector<std::uint8_t> bytes(wav.begin(), wav.end());
    return mojo::audio_detail::DecodeWav(bytes);
}

std::string Chunk(const std::string& id, const std::string& body) {
    std::string chunk = id;
    // The size field counts only the body. An odd body then gets one zero pad byte that the size
    // leaves out. For example, "LIST" with body "odd" is written as 4 + 4 + 3 + 1 = 12 bytes with
    // a size of 3.
    PutLe(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk += body;
    if (body.size() % 2 != 0) {
        chunk.push_back('\0');
    }
    return chunk;
}

std::string Riff(const std::string& chunks) {
    std::string riff = "RIFF";
    // The RIFF size counts "WAVE" plus all chunks, which is the whole file length minus the 8-byte
    // RIFF header.
    PutLe(riff, static_cast<std::uint32_t>(4 + chunks.size()), 4);
    return riff + "WAVE" + chunks;
}

std::string Format(int tag, int channels, int rate, int bits) {
    std::string fmt;
    // Integer bytes per frame: 2 channels of 16 bits give 4, so the byte rate for 22050 Hz is
    // 88200.
    const int blockAlign = channels * bits / 8;
    PutLe(fmt, static_cast<std::uint32_t>(tag), 2);
    PutLe(fmt, static_cast<std::uint32_t>(channels), 2);
    PutLe(fmt, static_cast<std::uint32_t>(rate), 4);
    PutLe(fmt, static_cast<std::uint32_t>(rate * blockAlign), 4);
    PutLe(fmt, static_cast<std::uint32_t>(blockAlign), 2);
    PutLe(fmt, static_cast<std::uint32_t>(bits), 2);
    return fmt;
}

// The extensible form, naming the plain tag in its sub-format GUID.
std::string ExtensibleFormat(int tag, int channels, int rate, int bits) {
    // The extension follows the 16-byte plain format. The sub-format tag lands at offset 24 and
    // the fixed GUID tail at offset 26.
    std::string fmt = Format(0xFFFE, channels, rate, bits);
    PutLe(fmt, 22, 2);                                // extension size
    PutLe(fmt, static_cast<std::uint32_t>(bits), 2);  // valid bits
    PutLe(fmt, channels == 2 ? 3u : 4u, 4);           // speaker mask
    PutLe(fmt, static_cast<std::uint32_t>(tag), 2);
    // The 14 bytes that follow the two tag bytes in the sub-format GUID. The test that refuses an
    // unknown sub-format alters the first of them.
    fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    return fmt;
}

std::string Floats(std::initializer_list<float> samples) {
    std::string data;
    for (const float f : samples) {
        std::uint32_t raw = 0;
        // Copies the float's bit pattern into an integer without aliasing it, so PutLe can store
        // it little-endian.
        std::memcpy(&raw, &f, sizeof raw);
        PutLe(data, raw, 4);
    }
    return data;
}

std::string Shorts(std::initializer_list<int> samples) {
    std::string data;
    for (const int s : samples) {
        // The cast keeps the two's-complement bits, so -2 is stored as the bytes FE FF.
        PutLe(data, static_cast<std::uint16_t>(s), 2);
    }
    return data;
}

TEST(WavDecoder, SixteenBitMonoPassesUnchanged) {
    const auto pcm =
        Decode(Riff(Chunk("fmt ", Format(1, 1, 44100, 16)) + Chunk("data", Shorts({1, -2, 300}))));
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->samples, (std::vector<std::int16_t>{1, -2, 300}));
    EXPECT_EQ(pcm->channels, 1);
    EXPECT_EQ(pcm->frequency, 44100);
}

// Chunks we do not read are stepped over by their (padded) size; a partial last frame is dropped.
TEST(WavDecoder, SkipsOtherChunksAndAPartialFrame) {
    // Nine bytes of data: with 2 channels of 16 bits a frame is 4 bytes, so two whole frames are
    // kept and the stray byte is dropped. Chunk then pads the body to 10 bytes.
    const std::string data = Shorts({5, 6, 7, 8}) + "x";
    const auto pcm = Decode(Riff(Chunk("LIST", "odd") + Chunk("fmt ", Format(1, 2, 22050, 16)) +
                                 Chunk("fact", "1234") + Chunk("data", data)));
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->samples, (std::vector<std::int16_t>{5, 6, 7, 8}));
    EXPECT_EQ(pcm->channels, 2);
}

TEST(WavDecoder, ExtensibleFormIsReadAsItsPlainFormat) {
    const auto pcm = Decode(Riff(Chunk("fmt ", ExtensibleFormat(1, 2, 48000, 16)) +
                                 Chunk("data", Shorts({100, -100}))));
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->samples, (std::vector<std::int16_t>{100, -100}));
    EXPECT_EQ(pcm->frequency, 48000);
}

// Not-a-number would make the conversion to integers undefined; it is silence instead, and
// infinities are full scale.
TEST(WavDecoder, NanFloatSamplesBecomeSilence) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Tag 3 with 32 bits is the float format.
    const auto mono = Decode(Riff(Chunk("fmt ", Format(3, 1, 22050, 32)) +
                                  Chunk("data", Floats({kNan, -kNan, kInf, -kInf, 0.0f}))));
    ASSERT_TRUE(mono);
    ASSERT_EQ(mono->samples.size(), 5u);
    EXPECT_EQ(mono->samples[0], 0);
    EXPECT_EQ(mono->samples[1], 0);
    EXPECT_EQ(mono->samples[2], 32767);
    // Either -32767 or -32768 is accepted for negative full scale.
    EXPECT_LE(mono->samples[3], -32767);
    EXPECT_EQ(mono->samples[4], 0);

    // Six channels fold into two: NaN and opposite infinities in one frame must not poison it.
    const auto surround =
        Decode(Riff(Chunk("fmt ", Format(3, 6, 22050, 32)) +
                    Chunk("data", Floats({kNan, kNan, kNan, kNan, kNan, kNan, kInf, -kInf, kInf,
                                          -kInf, kNan, 0.0f}))));
    ASSERT_TRUE(surround);
    // Twelve floats over 6 channels make 2 frames, each folded to 2 samples, giving 4. The first
    // frame is all NaN, so both of its samples must be 0.
    ASSERT_EQ(surround->samples.size(), 4u);
    EXPECT_EQ(surround->samples[0], 0);
    EXPECT_EQ(surround->samples[1], 0);
}

TEST(WavDecoder, RefusesWhatItDoesNotTake) {
    const std::string fmt = Chunk("fmt ", Format(1, 1, 22050, 16));
    const std::string data = Chunk("data", Shorts({1, 2}));
    // A sub-format whose GUID differs from the standard one just after the format tag.
    std::string unknownSubFormat = ExtensibleFormat(1, 2, 22050, 16);
    // Offset 26 is the first GUID byte after the 2-byte sub-format tag at 24, so only the GUID
    // changes and the tag stays PCM.
    unknownSubFormat[26] = '\x01';
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each case differs from a valid file in one respect.
    const Case cases[] = {
        {"data before its format", Riff(data + fmt)},
        {"two formats", Riff(fmt + fmt + data)},
        {"no data", Riff(fmt)},
        {"empty data", Riff(fmt + Chunk("data", ""))},
        {"format chunk too short",
         Riff(Chunk("fmt ", Format(1, 1, 22050, 16).substr(0, 14)) + data)},
        {"chunk larger than the file", Riff(fmt + "LIST\xF0\xFF\xFF\x7F" + data)},
        {"big-endian RIFX", "RIFX" + Riff(fmt + data).substr(4)},
        {"extensible with an unknown sub-format", Riff(Chunk("fmt ", unknownSubFormat) + data)},
        {"extensible compressed", Riff(Chunk("fmt ", ExtensibleFormat(2, 1, 22050, 16)) + data)},
        {"rate below 4 kHz", Riff(Chunk("fmt ", Format(1, 1, 3999, 16)) + data)},
        {"rate above 192 kHz", Riff(Chunk("fmt ", Format(1, 1, 192001, 16)) + data)},
        {"float of 64 bits",
         Riff(Chunk("fmt ", Format(3, 1, 22050, 64)) + Chunk("data", std::string(16, '\0')))},
    };
    for (const Case& c : cases) {
        // A disengaged optional is the refusal; the case name labels any failure.
        EXPECT_FALSE(Decode(c.bytes)) << c.name;
    }
}

}  // namespace
