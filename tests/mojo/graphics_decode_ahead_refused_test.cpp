// Decoding ahead when the system gives fewer threads than asked for, or none: every image still
// loads, once, with its own pixels.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/thread_start.h"
#include "mojo/graphics/image.h"
#include "mojo/graphics/image_decode_ahead.h"
#include "mojo/graphics_test_pixels.h"
#include "support/headless_app.h"
#include "support/image_encoding.h"

namespace fs = std::filesystem;

namespace {

// count goes to RefuseThreadStartsForTesting: kEveryThreadStart, or a number of starts to refuse.
struct Refusal {
    const char* name;
    int count;
};

class DecodeAheadRefused : public testing::TestWithParam<Refusal> {
protected:
    // Clears the refusal even when the test stops early, so later tests start threads normally.
    void TearDown() override { core::RefuseThreadStartsForTesting(0); }
};

TEST_P(DecodeAheadRefused, EveryImageLoadsOnceWithItsOwnPixels) {
    HeadlessApp app;
    const fs::path folder =
        fs::path(testing::TempDir()) / ("decode-refused-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const Rgb colours[] = {kRed, kBlue, {0, 255, 0}, {255, 255, 0}, {255, 0, 255}, kWhite};
    std::vector<std::string> files;
    for (std::size_t i = 0; i < std::size(colours); ++i) {
        const Rgb& c = colours[i];
        const auto pixels = SolidPixels(
            16, 16, 4, static_cast<std::uint32_t>(c.r << 24 | c.g << 16 | c.b << 8 | 0xFF));
        // Odd indices are written as JPEG and even ones as PNG, so both decoders run ahead.
        const bool jpeg = i % 2 == 1;
        files.push_back(
            (folder / ("image" + std::to_string(i) + (jpeg ? ".jpg" : ".png"))).string());
        std::ofstream(files.back(), std::ios::binary)
            << (jpeg ? EncodeJpeg(16, 16, 4, pixels) : EncodePng(16, 16, 4, pixels));
    }
    const std::vector<std::string_view> paths(files.begin(), files.end());

    // Refusal applies only around the decode-ahead call and is lifted before the loads.
    core::RefuseThreadStartsForTesting(GetParam().count);
    mojo::DecodeImagesAhead(paths);
    core::RefuseThreadStartsForTesting(0);

    mojo::Canvas& canvas = app.Canvas();
    canvas.ClearToColor(core::Color::Black());
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Load must succeed whether or not this file was decoded ahead.
        const auto image = mojo::Image::Load(files[i], nullptr, mojo::TextureNone);
        ASSERT_NE(image, nullptr) << files[i];
        const float x = 20.0f * static_cast<float>(i);
        canvas.DrawImageTransformed(image.get(), x, 0.0f, 0.0f, 1.0f, 1.0f);
        // x + 8 is the middle of the 16-pixel image. A tolerance of 4 allows for JPEG's loss.
        EXPECT_TRUE(Near(PixelAt(canvas, static_cast<int>(x) + 8, 8), colours[i], 4)) << files[i];
        // Once Load has run, nothing for this path may be left to take.
        EXPECT_FALSE(mojo::TakeImageDecodedAhead(files[i])) << "handed out twice: " << files[i];
    }
    // Removes the images so the next parameter starts from an empty folder.
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Threads, DecodeAheadRefused,
                         testing::Values(Refusal{"EveryStart", core::kEveryThreadStart},
                                         Refusal{"FirstOfSeveral", 1}),
                         [](const testing::TestParamInfo<Refusal>& p) { return p.param.name; });

}  // namespace
