// The game's images: every file of the image table exists, decodes, and has a size that the
// game's rules can live with; the art tools list the same images.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "art/asset_tables.h"
#include "core/file_bytes.h"
#include "mojo/graphics/image_decoder.h"
#include "mojo/graphics/image_header.h"

namespace {

using namespace art_tables;

bool IsJpeg(std::string_view path) {
    return path.ends_with(".jpg");
}

// Far above any sprite; the size rules below are the real limits.
constexpr int kAnySide = 1 << 14;

struct Pixels {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;  // empty when the file does not decode
    unsigned char Alpha(int x, int y) const {
        return rgba[static_cast<std::size_t>(y * w + x) * 4 + 3];
    }
};

Pixels Decode(const std::string& file) {
    auto decoded = mojo::DecodeImageFile(file, kAnySide);
    if (!decoded) return {};
    return {decoded->width, decoded->height, std::move(decoded->rgba)};
}

int HeightOf(std::string_view key) {
    for (const ImageRow& row : ImageTable) {
        if (row.key == key) return Decode(SourceFileOf(row.path)).h;
    }
    return -1;
}

class ImageFile : public ::testing::TestWithParam<ImageRow> {};

TEST_P(ImageFile, DecodesWithTheRightKindOfPixels) {
    const ImageRow& row = GetParam();
    const std::string file = SourceFileOf(row.path);
    const auto bytes = core::ReadFileBytes(file);
    ASSERT_TRUE(bytes) << file;
    const auto header = mojo::ReadImageHeader(*bytes);
    ASSERT_TRUE(header) << file;
    // Sprites are PNGs for their alpha (the corners test below holds them to it); the background
    // tile is a plain colour JPEG.
    EXPECT_EQ(header->format, IsJpeg(row.path) ? mojo::ImageFormat::Jpeg : mojo::ImageFormat::Png);
    const Pixels p = Decode(file);
    ASSERT_FALSE(p.rgba.empty()) << file;
    EXPECT_EQ(p.w, header->width);
    EXPECT_EQ(p.h, header->height);
}

TEST_P(ImageFile, KeepsItsSizeRule) {
    const ImageRow& row = GetParam();
    const SizeRule rule = SizeRuleOf(row.key);
    const Pixels p = Decode(SourceFileOf(row.path));
    ASSERT_FALSE(p.rgba.empty());
    EXPECT_GE(p.w, rule.minW);
    EXPECT_LE(p.w, rule.maxW);
    EXPECT_GE(p.h, rule.minH);
    EXPECT_LE(p.h, rule.maxH);
    if (rule.maxDrawn > 0.0f) {
        EXPECT_GE(static_cast<float>(std::min(p.w, p.h)) * row.scale, rule.minDrawn);
        EXPECT_LE(static_cast<float>(std::max(p.w, p.h)) * row.scale, rule.maxDrawn);
    }
}

INSTANTIATE_TEST_SUITE_P(AllImages, ImageFile, ::testing::ValuesIn(ImageTable),
                         [](const auto& row) { return std::string(row.param.key); });

// Every PNG; the background tile is an opaque JPEG.
std::vector<ImageRow> Sprites() {
    std::vector<ImageRow> rows;
    for (const ImageRow& row : ImageTable) {
        if (!IsJpeg(row.path)) rows.push_back(row);
    }
    return rows;
}

class SpriteFile : public ::testing::TestWithParam<ImageRow> {};

TEST_P(SpriteFile, StandsOnATransparentField) {
    const ImageRow& row = GetParam();
    const Pixels p = Decode(SourceFileOf(row.path));
    ASSERT_FALSE(p.rgba.empty());
    // Corners clear (nothing was flattened onto a box), and something solid in the middle.
    EXPECT_EQ(p.Alpha(0, 0), 0);
    EXPECT_EQ(p.Alpha(p.w - 1, 0), 0);
    EXPECT_EQ(p.Alpha(0, p.h - 1), 0);
    EXPECT_EQ(p.Alpha(p.w - 1, p.h - 1), 0);
    unsigned char most = 0;
    for (int y = 0; y < p.h; ++y) {
        for (int x = 0; x < p.w; ++x) most = std::max(most, p.Alpha(x, y));
    }
    EXPECT_GE(most, 200);
}

INSTANTIATE_TEST_SUITE_P(AllSprites, SpriteFile, ::testing::ValuesIn(Sprites()),
                         [](const auto& row) { return std::string(row.param.key); });

TEST(ImageTable, MenuImagesKeepApartInAnEightHundredBySixHundredWindow) {
    const int title = HeightOf("gameTitle");
    const int start = HeightOf("startGame");
    const int exitButton = HeightOf("exit");
    const int logo = HeightOf("keltLogo");
    ASSERT_GT(title, 0);
    ASSERT_GT(start, 0);
    ASSERT_GT(exitButton, 0);
    ASSERT_GT(logo, 0);
    // Centres at y 75, 200 and 286; the logo's centre half its height above the bottom edge.
    EXPECT_GE(75 - title / 2, 0);
    EXPECT_LT(75 + title / 2, 200 - start / 2);
    EXPECT_LT(200 + start / 2, 286 - exitButton / 2);
    EXPECT_LT(286 + exitButton / 2, 600 - logo);
}

}  // namespace
