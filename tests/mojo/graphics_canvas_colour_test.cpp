/*
 * Checks the colours a headless canvas writes. The parameterized test fills a 30 × 40 rectangle at
 * (10, 20) over a background in a given blend mode and colour. It compares pixels inside both
 * corners with an expected Rgb and checks that the edges stop where the size says. Further tests
 * cover reading the colour back and restoring it, ClearToColor over the whole target, and images
 * drawn premultiplied. The expected values follow from a straight colour premultiplied and blended
 * over the background, as traced at each case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mojo/graphics/image.h"
#include "mojo/graphics_test_pixels.h"
#include "support/headless_app.h"

namespace {

struct ColourCase {
    const char* name;
    core::Color background;
    mojo::BlendMode mode;
    core::Color color;
    Rgb expected;
};

void PrintTo(const ColourCase& c, std::ostream* out) {
    *out << c.name;
}

class FilledRectColourTest : public testing::TestWithParam<ColourCase> {};

TEST_P(FilledRectColourTest, FillsInTheCurrentColourAndBlendMode) {
    const ColourCase& c = GetParam();
    HeadlessApp app;
    mojo::Canvas& canvas = app.Canvas();
    canvas.ClearToColor(c.background);
    canvas.SetBlendMode(c.mode);
    canvas.SetColor(c.color);
    canvas.DrawFilledRect(10, 20, 30, 40);
    // (11, 21) lies just inside the top-left corner of the rectangle spanning x 10..40 and y
    // 20..60; (39, 59) lies just inside the bottom-right one.
    EXPECT_TRUE(Near(PixelAt(canvas, 11, 21), c.expected)) << PixelAt(canvas, 11, 21);
    EXPECT_TRUE(Near(PixelAt(canvas, 39, 59), c.expected)) << PixelAt(canvas, 39, 59);
    // The rectangle ends where its size says.
    EXPECT_NE(PixelAt(canvas, 41, 30), PixelAt(canvas, 39, 30));
    // Same check at the bottom edge: y = 61 is outside and y = 59 is inside.
    EXPECT_NE(PixelAt(canvas, 20, 61), PixelAt(canvas, 20, 59));
}

// Grey at 0.2 is 51 in 8 bits.
constexpr core::Color kGrey{0.2f, 0.2f, 0.2f, 1.0f};

// Half red premultiplies to (0.5, 0, 0, 0.5). Over grey 0.2 with ONE, ONE_MINUS_SRC_ALPHA this
// gives 0.5 + 0.1 = 0.6 → 153 and 0.1 → 25. Additive gives 0.5 + 0.2 = 0.7 → 179. Opaque writes
// 0.5 → 128 with no background. Clamping turns 2, 0.5 and -1 into 255, 128 and 0.
INSTANTIATE_TEST_SUITE_P(
    Canvas, FilledRectColourTest,
    testing::Values(ColourCase{"OpaqueGreen",
                               core::Color::Black(),
                               mojo::BlendMode::Premultiplied,
                               {0.0f, 1.0f, 0.0f, 1.0f},
                               {0, 255, 0}},
                    // Components above 1 clamp; below 0 too.
                    ColourCase{"ClampedComponents",
                               core::Color::Black(),
                               mojo::BlendMode::Premultiplied,
                               {2.0f, 0.5f, -1.0f, 1.0f},
                               {255, 128, 0}},
                    // Straight colour in the API, premultiplied for drawing: half red over grey.
                    ColourCase{"HalfAlphaPremultiplied",
                               kGrey,
                               mojo::BlendMode::Premultiplied,
                               {1.0f, 0.0f, 0.0f, 0.5f},
                               {153, 25, 25}},
                    // The canvas's default mode blends the same premultiplied colour alike.
                    ColourCase{"HalfAlphaAlpha",
                               kGrey,
                               mojo::BlendMode::Alpha,
                               {1.0f, 0.0f, 0.0f, 0.5f},
                               {153, 25, 25}},
                    ColourCase{"HalfAlphaAdditive",
                               kGrey,
                               mojo::BlendMode::Additive,
                               {1.0f, 0.0f, 0.0f, 0.5f},
                               {179, 51, 51}},
                    ColourCase{"HalfAlphaOpaque",
                               kGrey,
                               mojo::BlendMode::Opaque,
                               {1.0f, 0.0f, 0.0f, 0.5f},
                               {128, 0, 0}}),
    [](const testing::TestParamInfo<ColourCase>& param) { return param.param.name; });

TEST(Canvas, ColourIsReadBackAsSetAndRestoredColourDrawsAgain) {
    HeadlessApp app;
    mojo::Canvas& canvas = app.Canvas();
    canvas.ClearToColor(core::Color::Black());
    canvas.SetBlendMode(mojo::BlendMode::Premultiplied);
    const core::Color before = canvas.GetColor();
    // The canvas starts with white as its colour.
    EXPECT_EQ(before, core::Color::White());
    // Red 1.5 clamps to 255 and green 0.25 rounds 63.75 to 64. GetColor must still return the
    // unclamped value.
    const core::Color bright{1.5f, 0.25f, 0.0f, 1.0f};
    canvas.SetColor(bright);
    EXPECT_EQ(canvas.GetColor(), bright);
    canvas.DrawFilledRect(10, 10, 2, 2);
    canvas.SetColor(before);
    canvas.DrawFilledRect(20, 10, 2, 2);
    EXPECT_EQ(PixelAt(canvas, 10, 10), (Rgb{255, 64, 0}));
    EXPECT_EQ(PixelAt(canvas, 11, 11), (Rgb{255, 64, 0}));
    // (12, 10) is just past the 2-pixel rectangle at x 10..12, so it keeps the black background.
    EXPECT_EQ(PixelAt(canvas, 12, 10), kBlack);
    EXPECT_EQ(PixelAt(canvas, 20, 10), kWhite);
}

TEST(Canvas, ClearToColorFillsTheWholeTarget) {
    // A 320 × 200 target, so (319, 199) is the last pixel.
    HeadlessApp app(320, 200);
    mojo::Canvas& canvas = app.Canvas();
    canvas.ClearToColor({0.0f, 0.0f, 1.0f, 1.0f});
    EXPECT_EQ(PixelAt(canvas, 0, 0), kBlue);
    EXPECT_EQ(PixelAt(canvas, 319, 199), kBlue);
}

// A straight-alpha pixel of half-transparent red, premultiplied at load and blended
// (ONE, ONE_MINUS_SRC_ALPHA) in both alpha modes: over white it stays a light red, not a
// darkened one.
TEST(Canvas, ImagesArePremultipliedAndBlendedAsSuch) {
    HeadlessApp app;
    mojo::Canvas& canvas = app.Canvas();
    // 4 × 4 pixels of 4 bytes: red 255, green and blue 0, alpha 128.
    std::vector<std::uint8_t> rgba(4 * 4 * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 255;
        rgba[i + 3] = 128;
    }
    auto image = mojo::Image::FromPixels(4, 4, rgba.data(), mojo::TextureNone);
    ASSERT_NE(image, nullptr);
    for (const mojo::BlendMode mode : {mojo::BlendMode::Premultiplied, mojo::BlendMode::Alpha}) {
        // Labels failures with the mode's integer value.
        SCOPED_TRACE(static_cast<int>(mode));
        canvas.ClearToColor(core::Color::White());
        canvas.SetBlendMode(mode);
        canvas.SetColor(core::Color::White());
        canvas.DrawImageTransformed(image.get(), 50, 50, 0.0f, 1.0f, 1.0f);
        // Premultiplied red is about 0.502 with alpha 0.502. Over white this gives red 0.502 +
        // 0.498 → 255 and green 0.498 → 127.
        EXPECT_TRUE(Near(PixelAt(canvas, 51, 51), {255, 127, 127})) << PixelAt(canvas, 51, 51);

        // The colour tints the image, premultiplied as well: half-alpha white halves the
        // coverage.
        canvas.SetColor({1.0f, 1.0f, 1.0f, 0.5f});
        // A tint of (0.5, 0.5, 0.5, 0.5) times the texel gives (0.251, 0, 0, 0.251). Over white
        // this gives 255 for red and 0.749 → 191 for the others.
        canvas.DrawImageTransformed(image.get(), 60, 50, 0.0f, 1.0f, 1.0f);
        EXPECT_TRUE(Near(PixelAt(canvas, 61, 51), {255, 191, 191})) << PixelAt(canvas, 61, 51);
    }
}

}  // namespace
