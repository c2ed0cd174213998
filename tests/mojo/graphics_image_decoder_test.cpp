// The decoder alone: no GL context, the limits given by the caller.

#include <gtest/gtest.h>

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
