/*
 * Tests loading images from files, mostly through the "asset::" scheme. ImageFolder makes a
 * per-process temporary tree with a grafx subfolder, points the asset root at it and writes
 * encoded images there with the support encoders, so each test writes its files and then loads
 * "asset::grafx/<name>". Tests that upload create a HeadlessApp first, because FromPixels gives
 * null without a current context, while the decode-ahead cache is exercised once with no app at
 * all. Cases cover sizes and handles, format chosen by content, premultiplied mipmapped drawing,
 * null without output on bad or oversized input, one-time hand-out of decoded-ahead images, and
 * images outliving their context.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/asset_path.h"
#include "mojo/graphics/image.h"
#include "mojo/graphics/image_decode_ahead.h"
#include "mojo/graphics/texture.h"
#include "mojo/graphics_test_pixels.h"
#include "support/headless_app.h"
#include "support/image_encoding.h"
#include "support/not_a_file.h"

namespace fs = std::filesystem;

namespace {

// A folder of image files written for one test; "asset::" points at it while it lives.
class ImageFolder {
public:
    // The process id in the folder name keeps test processes running at once out of each other's
    // files; the trailing slash on the root lets "asset::grafx/x" resolve to the same file that
    // PathOf names.
    ImageFolder() : root_(fs::path(testing::TempDir()) / ("images-" + std::to_string(getpid()))) {
        fs::create_directories(root_ / "grafx");
        core::SetAssetRootForTesting(root_.string() + "/");
    }
    // Resets the asset root before deleting the tree, files included, so the folder must outlive
    // every load that reads from it.
    ~ImageFolder() {
        core::SetAssetRootForTesting("");
        fs::remove_all(root_);
    }

    // Straight-alpha RGBA, one colour throughout.
    std::string WriteSolid(const std::string& name, int width, int height, std::uint32_t rgba) {
        const auto pixels = SolidPixels(width, height, 4, rgba);
        // Only a ".jpg" extension picks the JPEG encoder, and any other name gets PNG; both
        // receive four-channel pixels, and the JPEG is lossy, so its colours are only near rgba.
        return WriteBytes(name, fs::path(name).extension() == ".jpg"
                                    ? EncodeJpeg(width, height, 4, pixels)
                                    : EncodePng(width, height, 4, pixels));
    }

    std::string PathOf(const std::string& name) const { return (root_ / "grafx" / name).string(); }

    // Overwrites any file of that name, and a failed write is not checked; the returned plain path
    // works as a Load argument just as the asset:: form does.
    std::string WriteBytes(const std::string& name, const std::string& bytes) {
        const std::string path = PathOf(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Reads the whole file byte for byte; a file that cannot be opened reads as an empty string.
    static std::string ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    fs::path root_;
};

TEST(Image, LoadsThroughTheAssetSchemeWithItsSize) {
    HeadlessApp app;
    ImageFolder folder;
    folder.WriteSolid("wide.png", 30, 20, 0x00FF00FFu);
    folder.WriteSolid("photo.jpg", 48, 16, 0x0000FFFFu);
    auto png = mojo::Image::Load("asset::grafx/wide.png", nullptr,
                                 mojo::TextureFilter | mojo::TextureMipmap);
    auto jpeg = mojo::Image::Load("asset::grafx/photo.jpg", nullptr,
                                  mojo::TextureFilter | mojo::TextureMipmap);
    ASSERT_NE(png, nullptr);
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(png->GetWidth(), 30.0f);
    EXPECT_EQ(png->GetHeight(), 20.0f);
    EXPECT_EQ(jpeg->GetWidth(), 48.0f);
    EXPECT_EQ(jpeg->GetHeight(), 16.0f);
    // A fresh image's handle is its top-left corner, {0, 0}, until SetHandle moves it.
    EXPECT_EQ(png->GetHandle(), (core::Vec2{0.0f, 0.0f}));
    png->SetHandle({0.5f, 0.5f});
    EXPECT_EQ(png->GetHandle(), (core::Vec2{0.5f, 0.5f}));
}

// The bytes decide the format, never the name: the game's files may be renamed at will.
TEST(Image, ContentDecidesTheFormatWhateverTheName) {
    HeadlessApp app;
    ImageFolder folder;
    const auto pixels = SolidPixels(24, 10, 4, 0x3366CCFFu);
    // Each name misleads or says nothing: JPEG bytes in a .png, PNG bytes in a .jpg, and no
    // extension at all.
    folder.WriteBytes("photo.png", EncodeJpeg(24, 10, 4, pixels));
    folder.WriteBytes("sprite.jpg", EncodePng(24, 10, 4, pixels));
    folder.WriteBytes("noname", EncodePng(24, 10, 4, pixels));
    for (const char* name : {"photo.png", "sprite.jpg", "noname"}) {
        auto image = mojo::Image::Load(std::string("asset::grafx/") + name, nullptr,
                                       mojo::TextureFilter | mojo::TextureMipmap);
        ASSERT_NE(image, nullptr) << name;
        EXPECT_EQ(image->GetWidth(), 24.0f) << name;
        EXPECT_EQ(image->GetHeight(), 10.0f) << name;
        mojo::Canvas& canvas = app.Canvas();
        canvas.ClearToColor(core::Color::Black());
        canvas.DrawImageTransformed(image.get(), 10, 10, 0.0f, 1.0f, 1.0f);
        // Drawn at (10, 10), the 24 by 10 image covers x 10..34 and y 10..20, so (22, 15) lies
        // inside it; a tolerance of 3 allows for JPEG's loss.
        EXPECT_TRUE(Near(PixelAt(canvas, 22, 15), {0x33, 0x66, 0xCC}, 3))
            << name << ": " << PixelAt(canvas, 22, 15);
    }
}

// Premultiplied at load, filtered and mipmapped: a minified draw samples the smaller levels,
// which must exist (an incomplete mipmap chain samples black).
TEST(Image, LoadedImageDrawsPremultipliedAtEveryScale) {
    HeadlessApp app;
    ImageFolder folder;
    // Red at alpha 0x80: premultiplied over white it gives red 128 + 127 = 255, and green and blue
    // 0 + 127, which is the {255, 127, 127} expected below.
    folder.WriteSolid("half.png", 64, 48, 0xFF000080u);
    auto image = mojo::Image::Load("asset::grafx/half.png", nullptr,
                                   mojo::TextureFilter | mojo::TextureMipmap);
    ASSERT_NE(image, nullptr);
    image->SetHandle({0.5f, 0.5f});
    mojo::Canvas& canvas = app.Canvas();
    canvas.ClearToColor(core::Color::White());
    canvas.SetBlendMode(mojo::BlendMode::Premultiplied);
    // At 0.1 the image is 6.4 by 4.8 pixels, still over (100, 100) because the centred handle puts
    // it there; clearing after each draw keeps one scale's result out of the next check.
    for (float scale : {1.0f, 0.5f, 0.25f, 0.1f}) {
        canvas.DrawImageTransformed(image.get(), 100, 100, 0.0f, scale, scale);
        EXPECT_TRUE(Near(PixelAt(canvas, 100, 100), {255, 127, 127}, 3))
            << "scale " << scale << ": " << PixelAt(canvas, 100, 100);
        canvas.ClearToColor(core::Color::White());
    }
}

struct BadFileCase {
    const char* name;
    // Writes its bad input into the folder, or writes nothing, and returns the path to load.
    std::string (*write)(ImageFolder&);
};

void PrintTo(const BadFileCase& c, std::ostream* out) {
    *out << c.name;
}

class ImageLoadFailureTest : public testing::TestWithParam<BadFileCase> {};

TEST_P(ImageLoadFailureTest, IsNullAndReportsNothing) {
    HeadlessApp app;
    ImageFolder folder;
    const std::string path = GetParam().write(folder);
    // Capture starts after the app and the files exist, so only what Load itself prints is
    // checked.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    auto image = mojo::Image::Load(path, nullptr, mojo::TextureFilter | mojo::TextureMipmap);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(image, nullptr);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "");
}

std::string Truncated(ImageFolder& folder, const char* name) {
    // Writes a valid 64 by 64 image, reads it back and keeps the first half under a "cut-" name;
    // the returned path is a plain file path, not an asset:: one.
    const std::string whole = ImageFolder::ReadBytes(folder.WriteSolid(name, 64, 64, 0x336699FFu));
    return folder.WriteBytes(std::string("cut-") + name, whole.substr(0, whole.size() / 2));
}

std::string Jpeg() {
    // Three channels, unlike the four that WriteSolid uses.
    return EncodeJpeg(64, 64, 3, SolidPixels(64, 64, 3, 0x336699FFu));
}

INSTANTIATE_TEST_SUITE_P(
    Image, ImageLoadFailureTest,
    testing::Values(
        BadFileCase{"Missing", [](ImageFolder&) { return std::string("asset::grafx/none.png"); }},
        BadFileCase{"MissingFolder",
                    [](ImageFolder&) { return std::string("asset::nowhere/none.png"); }},
        BadFileCase{"TruncatedPng", [](ImageFolder& f) { return Truncated(f, "a.png"); }},
        BadFileCase{"TruncatedJpeg", [](ImageFolder& f) { return Truncated(f, "b.jpg"); }},
        // libjpeg warns and would fill the rest with grey.
        BadFileCase{"JpegCutAfterItsHeaders",
                    [](ImageFolder& f) {
                        const std::string jpeg = Jpeg();
                        // Keeps every byte before the scan data, so the headers parse but no pixel
                        // data follows.
                        return f.WriteBytes("c.jpg", jpeg.substr(0, JpegScanDataStart(jpeg)));
                    }},
        BadFileCase{
            "JpegClaimingAHugeSize",
            [](ImageFolder& f) { return f.WriteBytes("d.jpg", WithJpegSize(Jpeg(), 4096, 4096)); }},
        BadFileCase{"NotAnImage",
                    [](ImageFolder& f) { return f.WriteBytes("text.png", "just some text\n"); }},
        BadFileCase{"Empty", [](ImageFolder& f) { return f.WriteBytes("empty.png", ""); }},
        BadFileCase{"Gif", [](ImageFolder& f) { return f.WriteBytes("gif.png", GifBytes()); }},
        BadFileCase{"Bmp", [](ImageFolder& f) { return f.WriteBytes("bmp.png", BmpBytes()); }},
        BadFileCase{"RadianceHdr",
                    [](ImageFolder& f) { return f.WriteBytes("hdr.png", RadianceHdrBytes()); }},
        // Well-formed, but one pixel wider than the GPU takes.
        BadFileCase{"WiderThanTheGpuTakes",
                    [](ImageFolder& f) {
                        // A single row keeps the file small while one side still exceeds
                        // Texture::MaxSize().
                        const int wide = mojo::Texture::MaxSize() + 1;
                        return f.WriteBytes("wide.png",
                                            EncodePng(wide, 1, 4, SolidPixels(wide, 1, 4, ~0u)));
                    }},
        BadFileCase{"HeaderClaimsAHugeSize",
                    [](ImageFolder& f) {
                        const std::string png = EncodePng(2, 2, 4, SolidPixels(2, 2, 4, ~0u));
                        // The header claims 16385 by 16385 while the data holds only 2 by 2
                        // pixels.
                        return f.WriteBytes("huge.png", WithPngSize(png, 16385, 16385));
                    }}),
    [](const testing::TestParamInfo<BadFileCase>& param) { return param.param.name; });

class ImageInPlaceOfAFile : public testing::TestWithParam<NotAFile> {};

TEST_P(ImageInPlaceOfAFile, IsNullAndReportsNothing) {
    HeadlessApp app;
    ImageFolder folder;
    // thing.png is replaced by each NotAFile kind in turn, and Load runs with its default
    // arguments.
    MakeNotAFile(folder.PathOf("thing.png"), GetParam());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(mojo::Image::Load("asset::grafx/thing.png"), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

INSTANTIATE_TEST_SUITE_P(Image, ImageInPlaceOfAFile, testing::ValuesIn(EveryNotAFile()),
                         [](const testing::TestParamInfo<NotAFile>& p) { return NameOf(p.param); });

// No HeadlessApp here: decoding ahead needs no context. The result of TakeImageDecodedAhead has
// two layers: an empty outer value means the path was never asked for or was already taken, and an
// empty inner value means it was asked for but failed to decode.
TEST(ImageDecodedAhead, IsHandedOutOnceAndOnlyForThePathsAskedFor) {
    ImageFolder folder;
    folder.WriteSolid("good.png", 30, 20, 0x00FF00FFu);
    folder.WriteBytes("broken.png", "not a picture");
    const std::string_view paths[] = {"asset::grafx/good.png", "asset::grafx/broken.png"};
    mojo::DecodeImagesAhead(paths);

    const auto good = mojo::TakeImageDecodedAhead("asset::grafx/good.png");
    ASSERT_TRUE(good);
    ASSERT_TRUE(*good);
    EXPECT_EQ((*good)->width, 30);
    EXPECT_EQ((*good)->height, 20);
    // A second take of the same path finds nothing.
    EXPECT_FALSE(mojo::TakeImageDecodedAhead("asset::grafx/good.png"));

    const auto broken = mojo::TakeImageDecodedAhead("asset::grafx/broken.png");
    ASSERT_TRUE(broken);
    // The broken file is still handed out once, as a failed decode rather than as absent.
    EXPECT_FALSE(*broken);
    EXPECT_FALSE(mojo::TakeImageDecodedAhead("asset::grafx/other.png"));
}

TEST(ImageDecodedAhead, LoadsAsAnyImageAndStillMeetsTheGpusLimit) {
    HeadlessApp app;
    ImageFolder folder;
    folder.WriteSolid("half.png", 64, 48, 0xFF000080u);
    const int wide = mojo::Texture::MaxSize() + 1;
    // The width exceeds Texture::MaxSize(), so the decode can succeed while the limit must still
    // be applied at upload.
    folder.WriteBytes("wide.png", EncodePng(wide, 1, 4, SolidPixels(wide, 1, 4, ~0u)));
    const std::string_view paths[] = {"asset::grafx/half.png", "asset::grafx/wide.png"};
    mojo::DecodeImagesAhead(paths);

    const auto image = mojo::Image::Load("asset::grafx/half.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 64.0f);
    EXPECT_EQ(image->GetHeight(), 48.0f);
    // Taken by the load: nothing is left to hand out.
    EXPECT_FALSE(mojo::TakeImageDecodedAhead("asset::grafx/half.png"));
    // Decoded ahead without fault, yet Load still gives null.
    EXPECT_EQ(mojo::Image::Load("asset::grafx/wide.png"), nullptr);
}

TEST(Image, OutlivingItsContextIsHarmless) {
    std::unique_ptr<mojo::Image> image;
    {
        HeadlessApp app;
        // Passes as long as destroying the image after its context is gone does not crash.
        image = SolidImage(255, 0, 0);
        ASSERT_NE(image, nullptr);
    }
    image.reset();
}

// The texture of a context that is gone shares its GL name with one of a later context; freeing
// the old image must not delete the new texture.
TEST(Image, StaleImageLeavesTheTexturesOfALaterContextAlone) {
    std::unique_ptr<mojo::Image> stale;
    {
        HeadlessApp first;
        stale = SolidImage(255, 0, 0);
    }
    HeadlessApp second;
    // Made in the second context, fresh's texture can carry the GL name stale had; the blue pixel
    // at (12, 12) shows that resetting stale left that texture in place.
    auto fresh = SolidImage(0, 0, 255);
    ASSERT_NE(fresh, nullptr);
    stale.reset();
    mojo::Canvas& canvas = second.Canvas();
    canvas.ClearToColor(core::Color::Black());
    canvas.DrawImageTransformed(fresh.get(), 10, 10, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(PixelAt(canvas, 12, 12), kBlue);
}

// The upload itself refuses what the GPU cannot hold, rather than keeping an empty texture
// of the asked size.
TEST(Image, FromPixelsRefusesASideLargerThanTheGpuTakes) {
    HeadlessApp app;
    const int wide = mojo::Texture::MaxSize() + 1;
    // One buffer of wide pixels serves all three calls, since none of them reads more than wide
    // texels.
    const std::vector<std::uint8_t> rgba(static_cast<std::size_t>(wide) * 4, 255);
    EXPECT_EQ(mojo::Image::FromPixels(wide, 1, rgba.data()), nullptr);
    EXPECT_EQ(mojo::Image::FromPixels(1, wide, rgba.data()), nullptr);
    EXPECT_NE(mojo::Image::FromPixels(wide - 1, 1, rgba.data()), nullptr);
}

TEST(Image, NeedsACurrentContext) {
    std::vector<std::uint8_t> rgba(4, 255);
    // No HeadlessApp is alive, so no context is current.
    EXPECT_EQ(mojo::Image::FromPixels(1, 1, rgba.data()), nullptr);
}

}  // namespace
