/*
 * Tests font metrics and text drawing on a headless canvas. Placement and emptiness are judged by
 * LitBox, which reads a region back and bounds the pixels whose red byte exceeds 40, and the
 * expected boxes come from MeasureTextWidth and GetHeight of the app's default font. The
 * default-font test sets the asset root and captures standard error before it constructs
 * HeadlessApp, because the font's one-line error appears during that construction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/asset_path.h"
#include "mojo/graphics/font.h"
#include "mojo/graphics_test_pixels.h"
#include "support/headless_app.h"
#include "support/not_a_file.h"

namespace {

// The bounding box of every pixel brighter than black in a region.
struct Box {
    // Left and top start far above any coordinate so that the first lit pixel sets them, and right
    // stays -1 until a pixel is lit, which is what Empty tests; right and bottom end up one past
    // the last lit pixel.
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1;
    int bottom = -1;
    bool Empty() const { return right < 0; }
};

Box LitBox(mojo::Canvas& canvas, int width, int height) {
    const std::vector<std::uint8_t> pixels = canvas.ReadPixels(0, 0, width, height);
    Box box;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Only the red byte of each RGBA pixel is tested, so pure green or blue ink counts as
            // unlit; the threshold of 40 leaves out faint antialiased edges.
            if (pixels[static_cast<std::size_t>((y * width + x) * 4)] > 40) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
        }
    }
    return box;
}

TEST(Font, DefaultFontMeasuresAsTheSumOfItsAdvances) {
    HeadlessApp app;
    mojo::Font* font = app.App().GetDefaultFont();
    ASSERT_NE(font, nullptr);
    // DejaVu Sans at 16 pixels: a line of about 19 pixels.
    EXPECT_GT(font->GetHeight(), 16.0f);
    EXPECT_LT(font->GetHeight(), 22.0f);
    EXPECT_EQ(font->MeasureTextWidth(""), 0.0f);
    const float score = font->MeasureTextWidth("Score: ");
    const float digits = font->MeasureTextWidth("1234");
    EXPECT_GT(digits, 0.0f);
    EXPECT_FLOAT_EQ(font->MeasureTextWidth("Score: 1234"), score + digits);
    // A proportional face: 'W' is wider than 'i'.
    EXPECT_GT(font->MeasureTextWidth("W"), font->MeasureTextWidth("i"));
    // Multi-byte UTF-8 counts one glyph per code point.
    EXPECT_FLOAT_EQ(font->MeasureTextWidth("\xC3\xA9\xC3\xA9"),
                    2.0f * font->MeasureTextWidth("\xC3\xA9"));
}

struct PlacementCase {
    const char* name;
    float x;
    float y;
    float handleX;
    float handleY;
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.name;
}

class TextPlacementTest : public testing::TestWithParam<PlacementCase> {};

// The text's box, top-left at (x - w * hx, y - F * hy), holds every lit pixel, and the ink
// fills most of it: a few pixels of side bearing, and the glyphs' height within the line.
TEST_P(TextPlacementTest, InkLiesInTheBoxThatTheHandlePlaces) {
    const PlacementCase& c = GetParam();
    HeadlessApp app(400, 300);
    mojo::Canvas& canvas = app.Canvas();
    const mojo::Font& font = *app.App().GetDefaultFont();
    const char* text = "HUD Text";
    const float width = font.MeasureTextWidth(text);
    const float height = font.GetHeight();
    // For "Centred", left is 200 - width / 2 and top is 150 - height / 2.
    const float left = c.x - width * c.handleX;
    const float top = c.y - height * c.handleY;
    canvas.ClearToColor(core::Color::Black());
    canvas.DrawText(text, c.x, c.y, c.handleX, c.handleY);
    const Box ink = LitBox(canvas, 400, 300);
    ASSERT_FALSE(ink.Empty());
    // The bounds allow for rounding at fractional positions, for up to 3 or 4 pixels of side
    // bearing across, and for the glyphs sitting up to 5 pixels below the line's top and ending up
    // to 8 above its bottom.
    EXPECT_GE(ink.left, std::floor(left) - 1);
    EXPECT_LE(ink.left, left + 3);
    EXPECT_LE(ink.right, std::ceil(left + width) + 1);
    EXPECT_GE(ink.right, left + width - 4);
    EXPECT_GE(ink.top, std::floor(top));
    EXPECT_LE(ink.top, top + 5);
    EXPECT_LE(ink.bottom, std::ceil(top + height));
    EXPECT_GE(ink.bottom, top + height - 8);
}

INSTANTIATE_TEST_SUITE_P(Canvas, TextPlacementTest,
                         testing::Values(PlacementCase{"TopLeft", 40, 30, 0.0f, 0.0f},
                                         PlacementCase{"Centred", 200, 150, 0.5f, 0.5f},
                                         PlacementCase{"BottomRight", 390, 290, 1.0f, 1.0f},
                                         PlacementCase{"Fractional", 100.5f, 60.25f, 0.0f, 0.0f}),
                         [](const testing::TestParamInfo<PlacementCase>& param) {
                             return param.param.name;
                         });

TEST(Canvas, TextTakesTheCurrentColour) {
    HeadlessApp app(200, 100);
    mojo::Canvas& canvas = app.Canvas();
    canvas.ClearToColor(core::Color::Black());
    canvas.SetBlendMode(mojo::BlendMode::Premultiplied);
    canvas.SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    canvas.DrawText("IIII", 10, 10);
    const std::vector<std::uint8_t> pixels = canvas.ReadPixels(0, 0, 200, 100);
    int brightestGreen = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Red and blue stay 0 everywhere while some pixel reaches full green, so the glyphs take
        // the colour from SetColor rather than being drawn white.
        EXPECT_EQ(pixels[i], 0);
        EXPECT_EQ(pixels[i + 2], 0);
        brightestGreen = std::max<int>(brightestGreen, pixels[i + 1]);
    }
    EXPECT_EQ(brightestGreen, 255);
}

TEST(Canvas, EmptyTextOrNoFontDrawsNothing) {
    HeadlessApp app(200, 100);
    mojo::Canvas& canvas = app.Canvas();
    canvas.ClearToColor(core::Color::Black());
    canvas.DrawText("", 10, 10);
    canvas.SetFont(nullptr);
    canvas.DrawText("Hello", 10, 10);
    // Flushing first means that anything still queued would be counted by DrawCallCount.
    canvas.Flush();
    EXPECT_EQ(canvas.DrawCallCount(), 0);
    EXPECT_TRUE(LitBox(canvas, 200, 100).Empty());
}

TEST(Font, LoadOfAMissingOrBrokenFileIsNull) {
    HeadlessApp app;
    EXPECT_EQ(mojo::Font::Load("font::NoSuchFont.ttf", 16.0f), nullptr);
    // CMakeLists.txt exists but is no font, so both loads give null.
    EXPECT_EQ(mojo::Font::Load(NEBRIX_SOURCE_DIR "/CMakeLists.txt", 16.0f), nullptr);
}

// What stands where the default font should be: nothing at all (no value), or something that
// is not a font file. Each is one line on standard error; the window opens and text is left out.
using FontStandIn = std::optional<NotAFile>;

std::vector<FontStandIn> FontStandIns() {
    // std::nullopt stands for no file at all at the font's path, and the rest for each NotAFile
    // kind.
    std::vector<FontStandIn> standIns = {std::nullopt};
    standIns.insert(standIns.end(), EveryNotAFile().begin(), EveryNotAFile().end());
    return standIns;
}

class DefaultFontMissing : public testing::TestWithParam<FontStandIn> {};

TEST_P(DefaultFontMissing, IsOneLineOnStandardErrorAndTextIsLeftOut) {
    // Prepared before HeadlessApp is built, because the default font is looked for while the app
    // is built; the root is reset before the checks.
    const std::string root = testing::TempDir() + "font-stand-in-" + std::to_string(getpid()) + "/";
    std::filesystem::create_directories(root + "fonts");
    if (GetParam()) {
        MakeNotAFile(root + "fonts/DejaVuSans.ttf", *GetParam());
    }
    core::SetAssetRootForTesting(root);
    testing::internal::CaptureStderr();
    auto app = std::make_unique<HeadlessApp>(200, 100);
    const std::string errors = testing::internal::GetCapturedStderr();
    core::SetAssetRootForTesting("");
    EXPECT_EQ(app->App().GetDefaultFont(), nullptr);
    // Exactly one newline, so the error is a single line.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_TRUE(errors.starts_with("nebrix: the default font ")) << errors;
    EXPECT_NE(errors.find("DejaVuSans.ttf"), std::string::npos) << errors;
    mojo::Canvas& canvas = app->Canvas();
    canvas.ClearToColor(core::Color::Black());
    canvas.DrawText("Score: 10", 10, 10);
    EXPECT_TRUE(LitBox(canvas, 200, 100).Empty());
    // The app is destroyed before its folder is removed.
    app.reset();
    std::filesystem::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(AppInstance, DefaultFontMissing, testing::ValuesIn(FontStandIns()),
                         [](const testing::TestParamInfo<FontStandIn>& p) {
                             // The nullopt case is named "Missing".
                             return p.param ? NameOf(*p.param) : std::string("Missing");
                         });

}  // namespace
