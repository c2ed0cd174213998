#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "mojo/graphics/image.h"
#include "mojo/graphics_test_pixels.h"
#include "support/headless_app.h"

namespace {

// 40 by 20: the left half red, the right half blue; nearest filtering keeps colours exact.
std::unique_ptr<mojo::Image> RedBlueImage() {
    std::vector<std::uint8_t> rgba(40 * 20 * 4);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * 40 + x) * 4)];
            p[0] = x < 20 ? 255 : 0;
            p[2] = x < 20 ? 0 : 255;
            p[3] = 255;
        }
    }
    return mojo::Image::FromPixels(40, 20, rgba.data(), mojo::TextureNone);
}

struct Probe {
    int x;
    int y;
    Rgb expected;
};

struct TransformCase {
    const char* name;
    core::Vec2 handle;
    float x;
    float y;
    float rotation;
    float scaleX;
    float scaleY;
    std::vector<Probe> probes;
};

void PrintTo(const TransformCase& c, std::ostream* out) {
    *out << c.name;
}

class ImageTransformTest : public testing::TestWithParam<TransformCase> {};

TEST_P(ImageTransformTest, PixelsLandWhereTheTransformPutsThem) {
    const TransformCase& c = GetParam();
    HeadlessApp app;
    mojo::Canvas& canvas = app.Canvas();
    auto image = RedBlueImage();
    ASSERT_NE(image, nullptr);
    image->SetHandle(c.handle);
    canvas.ClearToColor(core::Color::Black());
    canvas.DrawImageTransformed(image.get(), c.x, c.y, c.rotation, c.scaleX, c.scaleY);
    for (const Probe& probe : c.probes) {
        EXPECT_EQ(PixelAt(canvas, probe.x, probe.y), probe.expected)
            << "at (" << probe.x << ", " << probe.y << ")";
    }
}

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2.0f;

INSTANTIATE_TEST_SUITE_P(
    Canvas, ImageTransformTest,
    testing::Values(
        // Spans x 100..140, y 100..120.
        TransformCase{"TopLeftHandle",
                      {0.0f, 0.0f},
                      100,
                      100,
                      0.0f,
                      1.0f,
                      1.0f,
                      {{110, 110, kRed},
                       {130, 110, kBlue},
                       {98, 110, kBlack},
                       {142, 110, kBlack},
                       {110, 122, kBlack}}},
        // A quarter turn counter-clockwise about the centre: the right half points up.
        TransformCase{"QuarterTurnAboutCentre",
                      {0.5f, 0.5f},
                      200,
                      200,
                      kQuarterTurn,
                      1.0f,
                      1.0f,
                      {{200, 190, kBlue},
                       {200, 210, kRed},
                       {200, 175, kBlack},
                       {200, 224, kBlack},
                       {205, 185, kBlue},
                       {213, 200, kBlack}}},
        // Twice as wide and half as high, hanging from its bottom-right corner: x 220..300,
        // y 290..300.
        TransformCase{"ScaledAboutBottomRight",
                      {1.0f, 1.0f},
                      300,
                      300,
                      0.0f,
                      2.0f,
                      0.5f,
                      {{240, 295, kRed},
                       {280, 295, kBlue},
                       {280, 287, kBlack},
                       {302, 295, kBlack},
                       {218, 295, kBlack}}},
        // Half a turn about the top-left corner: x 360..400, y 80..100, mirrored.
        TransformCase{"HalfTurnAboutTopLeft",
                      {0.0f, 0.0f},
                      400,
                      100,
                      2.0f * kQuarterTurn,
                      1.0f,
                      1.0f,
                      {{390, 90, kRed}, {370, 90, kBlue}, {390, 102, kBlack}, {402, 90, kBlack}}},
        // A negative angle turns clockwise: the right half points down.
        TransformCase{"QuarterTurnClockwise",
                      {0.5f, 0.5f},
                      500,
                      300,
                      -kQuarterTurn,
                      1.0f,
                      1.0f,
                      {{500, 310, kBlue}, {500, 290, kRed}}}),
    [](const testing::TestParamInfo<TransformCase>& param) { return param.param.name; });

TEST(Canvas, NullImageDrawsNothing) {
    HeadlessApp app;
    mojo::Canvas& canvas = app.Canvas();
    canvas.ClearToColor(core::Color::Black());
    canvas.DrawImageTransformed(nullptr, 10, 10, 0.0f, 1.0f, 1.0f);
    canvas.Flush();
    EXPECT_EQ(canvas.DrawCallCount(), 0);
    EXPECT_EQ(PixelAt(canvas, 10, 10), kBlack);
}

// On a HiDPI display the drawable has more pixels than the window has units; drawing stays in
// window units, and a resize takes effect for the rest of the frame.
TEST(Canvas, DrawsInWindowUnitsOnADenserDrawable) {
    HeadlessApp app(800, 600);
    mojo::Canvas& canvas = app.Canvas();
    canvas.ClearToColor(core::Color::Black());
    canvas.Resize(400, 300, 800, 600);
    EXPECT_EQ(canvas.GetWidth(), 400);
    canvas.DrawFilledRect(10, 10, 10, 10);
    EXPECT_EQ(PixelAt(canvas, 21, 21), kWhite);
    EXPECT_EQ(PixelAt(canvas, 39, 39), kWhite);
    EXPECT_EQ(PixelAt(canvas, 41, 30), kBlack);
    EXPECT_EQ(PixelAt(canvas, 18, 30), kBlack);
}

}  // namespace
