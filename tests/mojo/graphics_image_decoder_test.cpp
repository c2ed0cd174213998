// The decoder alone: no GL context, the limits given by the caller.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mojo/graphics/image_decoder.h"
#include "support/image_encoding.h"
#include "support/not_a_file.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

std::optional<mojo::DecodedImage> Decode(const std::string& bytes, int maxSide) {
    return mojo::DecodeImage(Bytes(bytes), maxSide);
}

TEST(ImageDecoder, GivesPremultipliedRgbaRowsTopToBottom) {
    // Top row half-transparent red, bottom row opaque blue.
    const std::vector<std::uint8_t> pixels = {255, 0, 0,   128, 255, 0, 0,   128,
                                              0,   0, 255, 255, 0,   0, 255, 255};
    const auto image = Decode(EncodePng(2, 2, 4, pixels), 16);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 2);
    const std::vector<std::uint8_t> expected = {128, 0, 0,   128, 128, 0, 0,   128,
                                                0,   0, 255, 255, 0,   0, 255, 255};
    EXPECT_EQ(image->rgba, expected);
}

// Four 16x16 quadrants, each a whole number of 4:2:0 blocks: red, green / blue, white.
std::vector<std::uint8_t> Quadrants() {
    constexpr std::array<std::array<std::uint8_t, 3>, 4> kColours = {
        {{220, 30, 40}, {20, 200, 60}, {30, 50, 210}, {240, 240, 240}}};
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const auto& colour = kColours[static_cast<std::size_t>((y / 16) * 2 + x / 16)];
            pixels.insert(pixels.end(), colour.begin(), colour.end());
        }
    }
    return pixels;
}

// Rows top to bottom, R, G, B, A in that order, opaque, in either coding.
TEST(ImageDecoder, JpegGivesItsPixelsInEitherCoding) {
    const std::vector<std::uint8_t> pixels = Quadrants();
    for (const JpegCoding coding : {JpegCoding::Baseline, JpegCoding::Progressive}) {
        const auto image = Decode(EncodeJpeg(32, 32, 3, pixels, coding), 64);
        ASSERT_TRUE(image);
        ASSERT_EQ(image->rgba.size(), pixels.size() / 3 * 4);
        // The middle of each quadrant, clear of the chroma blending at the edges.
        for (const std::size_t texel : {8u * 32 + 8, 8u * 32 + 24, 24u * 32 + 8, 24u * 32 + 24}) {
            for (std::size_t c = 0; c < 3; ++c) {
                EXPECT_NEAR(image->rgba[texel * 4 + c], pixels[texel * 3 + c], 3) << texel;
            }
            EXPECT_EQ(image->rgba[texel * 4 + 3], 255) << texel;
        }
    }
}

// A CMYK file loads as it always has: its stored C, M, Y and K as blue, green, red and alpha.
TEST(ImageDecoder, CmykJpegKeepsItsStoredValuesAsBlueGreenRedAlpha) {
    std::vector<std::uint8_t> cmyk;
    for (int i = 0; i < 16 * 16; ++i) {
        cmyk.insert(cmyk.end(), {40, 90, 200, 204});
    }
    const auto image = Decode(EncodeCmykJpeg(16, 16, cmyk), 64);
    ASSERT_TRUE(image);
    // Premultiplied by 204 / 255.
    const std::array<int, 4> expected = {160, 72, 32, 204};
    for (std::size_t c = 0; c < 4; ++c) {
        EXPECT_NEAR(image->rgba[c], expected[c], 3) << c;
    }
}

TEST(ImageDecoder, JpegIsOpaque) {
    const auto image = Decode(EncodeJpeg(8, 8, 3, SolidPixels(8, 8, 3, 0x808080FFu)), 16);
    ASSERT_TRUE(image);
    for (std::size_t i = 3; i < image->rgba.size(); i += 4) {
        ASSERT_EQ(image->rgba[i], 255) << i;
    }
}

// A side equal to the limit is taken, one more is not, for either format and either axis.
TEST(ImageDecoder, SideLimitHoldsExactly) {
    constexpr int kLimit = 32;
    struct Case {
        int width, height;
        bool taken;
    };
    for (const Case& c : {Case{kLimit, 4, true}, Case{4, kLimit, true}, Case{kLimit + 1, 4, false},
                          Case{4, kLimit + 1, false}}) {
        const auto pixels = SolidPixels(c.width, c.height, 3, 0x102030FFu);
        for (const std::string& file :
             {EncodePng(c.width, c.height, 3, pixels), EncodeJpeg(c.width, c.height, 3, pixels)}) {
            EXPECT_EQ(Decode(file, kLimit).has_value(), c.taken) << c.width << "x" << c.height;
        }
    }
}

// A header's size is judged before any pixel memory is taken: a lie costs nothing.
TEST(ImageDecoder, SizeFromTheHeaderIsRefusedBeforeDecoding) {
    const std::string png = EncodePng(2, 2, 4, SolidPixels(2, 2, 4, ~0u));
    const std::string tooWide = WithPngSize(png, 16385, 1);
    const std::string tooMany = WithPngSize(png, 16384, 16384);  // within each side, 1 GiB in all
    EXPECT_LT(PeakMemoryGrowthMib([&] {
                  EXPECT_FALSE(Decode(tooWide, 16384));
                  EXPECT_FALSE(Decode(tooMany, 16384));
              }),
              16);
}

// A header within the limits that the data then contradicts is a failed load.
TEST(ImageDecoder, HeaderThatDisagreesWithTheDataIsRefused) {
    const std::string png = EncodePng(4, 4, 4, SolidPixels(4, 4, 4, ~0u));
    EXPECT_FALSE(Decode(WithPngSize(png, 4, 5), 64));
    EXPECT_FALSE(Decode(WithPngSize(png, 64, 64), 64));
}

std::vector<std::uint8_t> Textured(int width, int height) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.insert(pixels.end(),
                          {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5),
                           static_cast<std::uint8_t>((x ^ y) * 3)});
        }
    }
    return pixels;
}

// A comment segment right after the start of image: the file grows, the picture does not.
std::string WithComment(const std::string& jpeg, std::size_t length) {
    std::string comment = "\xFF\xFE";
    comment += static_cast<char>((length + 2) >> 8);
    comment += static_cast<char>((length + 2) & 0xFF);
    comment += std::string(length, 'x');
    return jpeg.substr(0, 2) + comment + jpeg.substr(2);
}

struct DamagedJpeg {
    std::string name;
    std::string bytes;
};

std::vector<DamagedJpeg> DamagedJpegs() {
    std::vector<DamagedJpeg> cases;
    for (const JpegCoding coding : {JpegCoding::Baseline, JpegCoding::Progressive}) {
        const std::string prefix = coding == JpegCoding::Baseline ? "baseline " : "progressive ";
        const std::string good = EncodeJpeg(64, 48, 3, Textured(64, 48), coding);
        const std::size_t data = JpegScanDataStart(good);
        // Early in the first scan, which even a progressive file's short first scan reaches.
        const std::size_t inData = data + 16;
        std::string noCode = good;
        noCode.replace(inData, 6, "\xFF\x00\xFF\x00\xFF\x00", 6);  // 48 one bits
        std::string strayMarker = good;
        strayMarker.insert(inData, "\xFF\xD3", 2);
        const std::string huge = WithJpegSize(good, 4096, 4096);
        const DamagedJpeg forCoding[] = {
            {"cut just after its headers", good.substr(0, data)},
            {"cut in its first scan", good.substr(0, inData)},
            {"cut at half", good.substr(0, good.size() / 2)},
            {"cut before its end marker", good.substr(0, good.size() - 2)},
            {"entropy bits that match no code", noCode},
            {"a marker inside the entropy data", strayMarker},
            // Under 2 KiB, far below a byte per 1024 pixels: refused before decoding.
            {"small, claiming 4096 x 4096", huge},
            // Past that floor, so the data runs out while decoding.
            {"padded to 32 KiB, claiming 4096 x 4096", WithComment(huge, 32 << 10)},
        };
        for (const DamagedJpeg& c : forCoding) {
            cases.push_back({prefix + c.name, c.bytes});
        }
    }
    return cases;
}

// libjpeg's warnings fail the decode, silently, and the memory taken follows the data that is
// there rather than the size the header claims.
TEST(ImageDecoder, DamagedJpegIsRefusedSilentlyAndCheaply) {
    for (const DamagedJpeg& c : DamagedJpegs()) {
        SCOPED_TRACE(c.name);
        bool decoded = true;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const long growth =
            PeakMemoryGrowthMib([&] { decoded = Decode(c.bytes, 16384).has_value(); });
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(decoded);
        EXPECT_EQ(out, "");
        EXPECT_EQ(err, "");
        EXPECT_LT(growth, 16);
    }
}

TEST(ImageDecoder, OnlyPngAndJpegAreTaken) {
    const std::string png = EncodePng(2, 2, 4, SolidPixels(2, 2, 4, ~0u));
    const std::string jpeg = EncodeJpeg(2, 2, 3, SolidPixels(2, 2, 3, ~0u));
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"gif", GifBytes()},
        {"bmp", BmpBytes()},
        {"radiance hdr", RadianceHdrBytes()},
        {"png signature alone", png.substr(0, 8)},
        {"png cut in its header", png.substr(0, 20)},
        {"jpeg start and end only", std::string("\xFF\xD8\xFF\xD9", 4)},
        {"jpeg cut before its frame header", jpeg.substr(0, 20)},
        {"png of zero width", WithPngSize(png, 0, 2)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Decode(c.bytes, 64)) << c.name;
    }
}

}  // namespace
