#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "mojo/graphics/gl_api.h"
#include "mojo/graphics/image.h"
#include "mojo/graphics/mip_levels.h"
#include "mojo/graphics/texture.h"
#include "support/headless_app.h"

namespace {

// Noise in every channel, alpha included, so that a level built from straight rather than
// premultiplied texels, or from the wrong block, shows.
std::vector<std::uint8_t> NoiseRgba(int width, int height) {
    std::mt19937 generator(static_cast<unsigned>(width * 1000 + height));
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height) * 4);
    for (std::uint8_t& value : rgba) {
        value = static_cast<std::uint8_t>(byte(generator));
    }
    return rgba;
}

// Level `level` as drawn: the image at 1 / 2^level of its size over the top-left corner, so
// each pixel samples one texel of that level at its centre.
std::vector<std::uint8_t> DrawnLevel(mojo::Canvas& canvas, const mojo::Image& image, int level,
                                     mojo::MipSize size) {
    const float scale = 1.0f / static_cast<float>(1 << level);
    canvas.SetBlendMode(mojo::BlendMode::Opaque);
    canvas.ClearToColor(core::Color::Black());
    canvas.DrawImageTransformed(&image, 0.0f, 0.0f, 0.0f, scale, scale);
    return canvas.ReadPixels(0, 0, size.width, size.height);
}

int LargestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        largest = std::max(largest, std::abs(a[i] - b[i]));
    }
    return largest;
}

struct GpuCase {
    const char* name;
    int width;
    int height;
    int levels;  // compared, from level 1 down; each halves both sides exactly
};

void PrintTo(const GpuCase& c, std::ostream* out) {
    *out << c.name;
}

class MipLevelsAgainstGpu : public testing::TestWithParam<GpuCase> {};

// Our levels, drawn, look like the ones the GL driver makes from the same level 0.
TEST_P(MipLevelsAgainstGpu, DrawTheSameAsGenerateMipmap) {
    const GpuCase& c = GetParam();
    HeadlessApp app;
    mojo::Canvas& canvas = app.Canvas();
    const auto rgba = NoiseRgba(c.width, c.height);
    auto image = mojo::Image::FromPixels(c.width, c.height, rgba.data(),
                                         mojo::TextureFilter | mojo::TextureMipmap);
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->GetTexture().HasMipmaps());

    std::vector<std::vector<std::uint8_t>> ours;
    mojo::MipSize size{c.width, c.height};
    for (int level = 1; level <= c.levels; ++level) {
        size = mojo::NextMipSize(size);
        ours.push_back(DrawnLevel(canvas, *image, level, size));
    }
    const auto& gl = mojo::gl::Gl();
    gl.BindTexture(GL_TEXTURE_2D, image->GetTexture().Id());
    gl.GenerateMipmap(GL_TEXTURE_2D);
    size = {c.width, c.height};
    for (int level = 1; level <= c.levels; ++level) {
        size = mojo::NextMipSize(size);
        const auto gpu = DrawnLevel(canvas, *image, level, size);
        // Both round each level once, not the same way, and carry it down.
        EXPECT_LE(LargestDifference(ours[static_cast<std::size_t>(level - 1)], gpu), 3)
            << "level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Texture, MipLevelsAgainstGpu,
                         testing::Values(GpuCase{"PowerOfTwo", 64, 32, 5},
                                         GpuCase{"NonPowerOfTwo", 96, 96, 4},
                                         GpuCase{"NonPowerOfTwoOblong", 40, 24, 3}),
                         [](const testing::TestParamInfo<GpuCase>& param) {
                             return param.param.name;
                         });

struct OddCase {
    const char* name;
    mojo::MipSize size;
    int channels;
    std::vector<std::uint8_t> from;
    std::vector<std::uint8_t> expected;
};

void PrintTo(const OddCase& c, std::ostream* out) {
    *out << c.name;
}

class MipLevelsOddSides : public testing::TestWithParam<OddCase> {};

// On an odd side a texel of the level below covers two texels and part of a third; every
// source texel counts by how much of it is covered.
TEST_P(MipLevelsOddSides, WeighTexelsByTheirCover) {
    const OddCase& c = GetParam();
    const mojo::MipSize next = mojo::NextMipSize(c.size);
    std::vector<std::uint8_t> to(static_cast<std::size_t>(next.width * next.height * c.channels),
                                 0xEE);
    mojo::BoxFilterDown(c.from.data(), c.size, c.channels, to.data());
    EXPECT_EQ(to, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texture, MipLevelsOddSides,
    testing::Values(
        // 3 to 1: the plain mean, (10 + 20 + 61) / 3 = 30.33.
        OddCase{"ThreeToOne", {3, 1}, 1, {10, 20, 61}, {30}},
        // 5 to 2: weights 2, 2, 1 and 1, 2, 2 (in fifths of a texel's cover of 2.5).
        OddCase{"FiveToTwo", {5, 1}, 1, {0, 50, 100, 150, 200}, {40, 160}},
        // 1 by 3 to 1 by 1 with two channels kept apart.
        OddCase{"ColumnOfThree", {1, 3}, 2, {0, 255, 30, 255, 60, 0}, {30, 170}},
        // 3 by 2: columns weigh 1, 1, 1 and both rows count half.
        OddCase{"ThreeByTwo", {3, 2}, 1, {0, 3, 6, 9, 12, 15}, {8}},
        // 2 by 2 rounds to nearest: (1 + 2 + 2 + 2) / 4 = 1.75.
        OddCase{"EvenRoundsToNearest", {2, 2}, 1, {1, 2, 2, 2}, {2}}),
    [](const testing::TestParamInfo<OddCase>& param) { return param.param.name; });

// Halving rounds down and stops at 1, so a chain of any size ends at 1 by 1.
TEST(MipLevels, ChainOfAnOddOblongEndsAtOneByOne) {
    std::vector<mojo::MipSize> chain{{97, 6}};
    while (chain.back().width > 1 || chain.back().height > 1) {
        chain.push_back(mojo::NextMipSize(chain.back()));
    }
    const std::vector<std::pair<int, int>> expected{{97, 6}, {48, 3}, {24, 1}, {12, 1},
                                                    {6, 1},  {3, 1},  {1, 1}};
    ASSERT_EQ(chain.size(), expected.size());
    for (std::size_t i = 0; i < chain.size(); ++i) {
        EXPECT_EQ(chain[i].width, expected[i].first) << i;
        EXPECT_EQ(chain[i].height, expected[i].second) << i;
    }
}

}  // namespace
