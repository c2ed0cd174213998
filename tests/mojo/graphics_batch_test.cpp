/*
 * Counts how many draw calls a headless canvas makes for different sequences of quads. Each
 * BatchCase pairs a name, an expected count and a draw function that gets the canvas and two solid
 * images, red and blue. The parameterized test brackets that function between BeginFrame and
 * Flush, then reads DrawCallCount. A separate test draws thousands of overlapping quads across
 * texture changes and past one batch's capacity, then reads pixels to check that later quads stay
 * on top.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "mojo/graphics/image.h"
#include "mojo/graphics/quad_batch.h"
#include "mojo/graphics_test_pixels.h"
#include "support/headless_app.h"

namespace {

struct BatchCase {
    const char* name;
    int expectedDrawCalls;
    // Receives the canvas and the red and blue images, in that order.
    std::function<void(mojo::Canvas&, const mojo::Image&, const mojo::Image&)> draw;
};

// gtest prints a failing parameter with this, by its name alone.
void PrintTo(const BatchCase& c, std::ostream* out) {
    *out << c.name;
}

class BatchTest : public testing::TestWithParam<BatchCase> {};

TEST_P(BatchTest, OneDrawCallPerRunOfTextureAndBlendMode) {
    HeadlessApp app;
    mojo::Canvas& canvas = app.Canvas();
    auto a = SolidImage(255, 0, 0);
    auto b = SolidImage(0, 0, 255);
    canvas.BeginFrame(app.App().GetDefaultFont());
    GetParam().draw(canvas, *a, *b);
    // Flush submits the last pending run, so it must come before the count is read.
    canvas.Flush();
    EXPECT_EQ(canvas.DrawCallCount(), GetParam().expectedDrawCalls);
}

void Sprites(mojo::Canvas& canvas, const mojo::Image& image, int count) {
    for (int i = 0; i < count; ++i) {
        canvas.DrawImageTransformed(&image, static_cast<float>(i % 800), 100.0f, 0.1f, 1.0f, 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, BatchTest,
    testing::Values(BatchCase{"NothingDrawn", 0, [](auto&, auto&, auto&) {}},
                    BatchCase{"OneTexture", 1,
                              [](mojo::Canvas& c, const mojo::Image& a, const mojo::Image&) {
                                  Sprites(c, a, 500);
                              }},
                    BatchCase{"TwoRuns", 2,
                              [](mojo::Canvas& c, const mojo::Image& a, const mojo::Image& b) {
                                  Sprites(c, a, 300);
                                  Sprites(c, b, 300);
                              }},
                    BatchCase{"AlternatingTextures", 20,
                              [](mojo::Canvas& c, const mojo::Image& a, const mojo::Image& b) {
                                  // Ten rounds of one red then one blue sprite make 20 runs of one
                                  // quad each.
                                  for (int i = 0; i < 10; ++i) {
                                      Sprites(c, a, 1);
                                      Sprites(c, b, 1);
                                  }
                              }},
                    BatchCase{"BlendModeChangeSplitsARun", 3,
                              [](mojo::Canvas& c, const mojo::Image& a, const mojo::Image&) {
                                  Sprites(c, a, 10);
                                  // Each change of blend mode ends the run, so the three groups of
                                  // 10 sprites make 3 calls.
                                  c.SetBlendMode(mojo::BlendMode::Premultiplied);
                                  Sprites(c, a, 10);
                                  c.SetBlendMode(mojo::BlendMode::Alpha);
                                  Sprites(c, a, 10);
                              }},
                    BatchCase{"SettingTheSameBlendModeKeepsTheRun", 1,
                              [](mojo::Canvas& c, const mojo::Image& a, const mojo::Image&) {
                                  Sprites(c, a, 10);
                                  // Setting the mode already in use must not split the run.
                                  c.SetBlendMode(c.GetBlendMode());
                                  Sprites(c, a, 10);
                              }},
                    BatchCase{
                        "RectsAndColoursShareOneRun", 1,
                        [](mojo::Canvas& c, const mojo::Image&, const mojo::Image&) {
                            for (int i = 0; i < 100; ++i) {
                                // A colour change alone keeps the run.
                                c.SetColor({static_cast<float>(i) / 100.0f, 0.5f, 0.0f, 1.0f});
                                c.DrawFilledRect(static_cast<float>(i), 0.0f, 2.0f, 2.0f);
                            }
                        }},
                    BatchCase{"TextIsOneRun", 1,
                              [](mojo::Canvas& c, const mojo::Image&, const mojo::Image&) {
                                  c.DrawText("Score: 12345", 0, 0);
                                  c.DrawText("Lives: 3", 0, 40);
                              }},
                    BatchCase{"RectTextImageInterleaved", 3,
                              [](mojo::Canvas& c, const mojo::Image& a, const mojo::Image&) {
                                  // The rectangle, the text and the sprite each use a different
                                  // texture, giving 3 runs.
                                  c.DrawFilledRect(0, 0, 2, 2);
                                  c.DrawText("x", 0, 0);
                                  Sprites(c, a, 1);
                              }},
                    // A long run goes on in further calls of at most MaxQuads quads.
                    BatchCase{"LongRunInChunks", 3,
                              [](mojo::Canvas& c, const mojo::Image& a, const mojo::Image&) {
                                  // 2 × MaxQuads + 1 quads are sent as MaxQuads, MaxQuads and then
                                  // 1, which is 3 calls.
                                  Sprites(c, a, 2 * mojo::QuadBatch::MaxQuads + 1);
                              }}),
    [](const testing::TestParamInfo<BatchCase>& param) { return param.param.name; });

// Quads drawn later lie over earlier ones, across runs and across a full batch.
TEST(Canvas, BatchedQuadsKeepTheirDrawingOrder) {
    HeadlessApp app;
    mojo::Canvas& canvas = app.Canvas();
    auto red = SolidImage(255, 0, 0);
    auto blue = SolidImage(0, 0, 255);
    canvas.ClearToColor(core::Color::Black());
    // Quads with even i are red and odd i are blue, so the last one at i = 4999 is blue and must
    // show at (102, 102).
    for (int i = 0; i < 5000; ++i) {
        canvas.DrawImageTransformed(i % 2 == 0 ? red.get() : blue.get(), 100.0f, 100.0f, 0.0f, 1.0f,
                                    1.0f);
        if (i == 2500) {
            // A green rectangle breaks the run halfway through, at (200, 100). Colour is then
            // reset to white so later images are untinted.
            canvas.SetColor({0.0f, 1.0f, 0.0f, 1.0f});
            canvas.DrawFilledRect(200.0f, 100.0f, 4.0f, 4.0f);
            canvas.SetColor(core::Color::White());
        }
    }
    // 3000 red quads and then one blue at the same spot: the blue must still end on top after the
    // batch fills.
    for (int i = 0; i < 3000; ++i) {
        canvas.DrawImageTransformed(red.get(), 150.0f, 100.0f, 0.0f, 1.0f, 1.0f);
    }
    canvas.DrawImageTransformed(blue.get(), 150.0f, 100.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(PixelAt(canvas, 102, 102), kBlue);
    EXPECT_EQ(PixelAt(canvas, 152, 102), kBlue);
    EXPECT_EQ(PixelAt(canvas, 201, 101), (Rgb{0, 255, 0}));
}

}  // namespace
