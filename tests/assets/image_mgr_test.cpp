/*
 * Tests the image registry, built over a fake asset folder inside a headless app. Each test first
 * shapes the folder, then calls Build, which constructs a CImageMgr while capturing stdout. It
 * then checks the rows (id, name, path, scale, points and a centred image), the lookups by name
 * and by image pointer, and the one line printed for each file that fails. A row whose file fails
 * stays in the table with a null image, so a lookup by a null pointer can land on that row.
 */
#include "assets/image_mgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/asset_globals.h"
#include "assets/image_table.h"
#include "support/fake_assets.h"
#include "support/headless_app.h"

namespace {

// One expected table row; the id is not stored because it follows from the row's position in
// kRows.
struct ExpectedRow {
    std::string key;
    std::string path;
    float scale;
    int points;
};

// The whole table, in id order.
const std::vector<ExpectedRow> kRows = {
    {"gameTitle", "asset::grafx/gui/Tavrin_Nebrix50.png", 1.0f, 0},
    {"startGame", "asset::grafx/gui/startGame.png", 1.0f, 0},
    {"gameOptions", "asset::grafx/gui/options30.png", 1.0f, 0},
    {"exit", "asset::grafx/gui/exitGame.png", 1.0f, 0},
    {"keltLogo", "asset::grafx/gui/Quillmark30p44bx.png", 1.0f, 0},
    {"spaceship2", "asset::grafx/spacecraft/Ship2Grey.png", 1.0f, 30},
    {"bullet4", "asset::grafx/bullets/bullet4.png", 1.0f, 0},
    {"asteroid1", "asset::grafx/asteroids/asteroid001.png", 0.7f, 10},
    {"meteoroid1", "asset::grafx/asteroids/meteoroid1.png", 0.6f, 10},
    {"vesta", "asset::grafx/asteroids/vesta.png", 0.5f, 5},
    {"hVirus", "asset::grafx/asteroids/asteroid.png", 0.5f, 15},
    {"opensuseLg", "asset::grafx/asteroids/asteroid000.png", 0.5f, 5},
    {"redHat", "asset::grafx/asteroids/asteroid006.png", 0.5f, 15},
    {"sccm", "asset::grafx/asteroids/asteroid014.png", 0.5f, 15},
    {"windowsCircle", "asset::grafx/asteroids/asteroid018.png", 1.0f, 5},
    {"missle1", "asset::grafx/asteroids/asteroid020.png", 0.5f, 20},
    {"Ship3GreyFighter1", "asset::grafx/spacecraft/Ship3GreyFighter1.png", 0.5f, 50},
    {"Bullet5", "asset::grafx/bullets/Bullet5.png", 1.0f, 0},
    {"particle1", "asset::grafx/particles/particle1.png", 1.0f, 0},
    {"particle2", "asset::grafx/particles/particle2.png", 1.0f, 0},
    {"bactVirusGrn", "asset::grafx/asteroids/asteroida004.png", 0.5f, 15},
    {"bkgrndL1", "asset::grafx/backgrounds/bkgrnd1.jpg", 1.0f, 0},
};

// Line printed for a key whose file does not load, e.g. for "gameOptions": "Image
// 'asset::grafx/gui/options30.png' failed to load!" followed by a newline.
std::string FailureLine(const std::string& key) {
    return "Image 'asset::" + FakeAssetFolder::ImageFile(key) + "' failed to load!\n";
}

class ImageMgrTest : public ::testing::Test {
protected:
    // Builds the registry and returns what it printed.
    std::string Build() {
        // Capture starts before construction because the registry prints its failures while it is
        // being built.
        testing::internal::CaptureStdout();
        mgr = std::make_unique<CImageMgr>();
        return testing::internal::GetCapturedStdout();
    }

    // Declared before mgr, so the folder and app exist when Build runs and are destroyed only
    // after the registry.
    FakeAssetFolder assets;
    HeadlessApp app;
    std::unique_ptr<CImageMgr> mgr;
};

TEST_F(ImageMgrTest, EveryRowLoadsItsOwnFileCentredAndSilently) {
    // Empty output means no row reported a failed load.
    EXPECT_EQ(Build(), "");
    ASSERT_EQ(mgr->images.size(), kRows.size());
    ASSERT_EQ(static_cast<int>(mgr->images.size()), NumImages);
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const CImageData& row = mgr->images[i];
        SCOPED_TRACE(kRows[i].key);
        // Ids start at 1: the row at index 0 carries id 1.
        EXPECT_EQ(row.id, static_cast<int>(i) + 1);
        EXPECT_EQ(row.name, kRows[i].key);
        EXPECT_EQ(row.path, kRows[i].path);
        EXPECT_EQ(row.scale, kRows[i].scale);  // exact: 0.7 and 0.6 are the nearest floats
        EXPECT_EQ(row.points, kRows[i].points);
        ASSERT_NE(row.image, nullptr);
        // The fake folder gives each key its own pixel size, so a row holding another row's file
        // would show a different width or height.
        const TestImageSize size = DefaultTestImageSize(kRows[i].key);
        EXPECT_EQ(row.image->GetWidth(), static_cast<float>(size.width));
        EXPECT_EQ(row.image->GetHeight(), static_cast<float>(size.height));
        // A handle of (0.5, 0.5) places the image's origin at its centre.
        EXPECT_EQ(row.image->GetHandle(), core::Vec2(0.5f, 0.5f));
    }
}

TEST_F(ImageMgrTest, LookupsByImageAnswerFromTheImagesRow) {
    Build();
    for (const ExpectedRow& expected : kRows) {
        SCOPED_TRACE(expected.key);
        mojo::Image* image = mgr->GetImageByName(expected.key);
        ASSERT_NE(image, nullptr);
        // The pointer returned by name is then used as the key of the other lookups, so all three
        // must find the same row.
        EXPECT_EQ(mgr->GetScaleByImage(image), expected.scale);
        EXPECT_EQ(mgr->GetPointsByImage(image), expected.points);
        EXPECT_EQ(mgr->GetNameByImage(image), expected.key);
    }
    // The scales are Floats, not the decimals.
    EXPECT_NE(static_cast<double>(mgr->GetScaleByImage(mgr->GetImageByName("asteroid1"))), 0.7);
    EXPECT_NE(static_cast<double>(mgr->GetScaleByImage(mgr->GetImageByName("meteoroid1"))), 0.6);
}

TEST_F(ImageMgrTest, KeysMatchExactlyOrYieldNoImage) {
    Build();
    for (const std::string key :
         {"", "unknown", "Bullet4", "bullet5", "GAMEOPTIONS", "spaceship2 ", "ship3greyfighter1"}) {
        // Each key differs from a real one only by case or a trailing space, or is empty or
        // unknown; none may match, so lookups neither fold case nor trim.
        EXPECT_EQ(mgr->GetImageByName(key), nullptr) << '"' << key << '"';
    }
    // bullet4 and Bullet5 differ only in their first letter's case; their widths of 8 and 12 show
    // that each resolves to its own file.
    EXPECT_EQ(mgr->GetImageByName("bullet4")->GetWidth(), 8.0f);
    EXPECT_EQ(mgr->GetImageByName("Bullet5")->GetWidth(), 12.0f);
}

TEST_F(ImageMgrTest, AnImageNoRowHoldsGetsTheDefaults) {
    Build();
    const std::uint8_t pixel[4] = {255, 0, 0, 255};
    // A 1x1 image made outside the registry, so no row holds this pointer.
    const std::unique_ptr<mojo::Image> stranger = mojo::Image::FromPixels(1, 1, pixel);
    // With every file loaded, no row holds a null image, so both a foreign pointer and nullptr
    // fall through to scale 1.0, 0 points and an empty name.
    for (const mojo::Image* image : {static_cast<const mojo::Image*>(stranger.get()),
                                     static_cast<const mojo::Image*>(nullptr)}) {
        EXPECT_EQ(mgr->GetScaleByImage(image), 1.0f);
        EXPECT_EQ(mgr->GetPointsByImage(image), 0);
        EXPECT_EQ(mgr->GetNameByImage(image), "");
    }
}

TEST_F(ImageMgrTest, AMissingFileIsOneLineAndAnEmptySlot) {
    // Removing the file before Build makes only this row fail.
    assets.Remove(FakeAssetFolder::ImageFile("gameOptions"));
    EXPECT_EQ(Build(), "Image 'asset::grafx/gui/options30.png' failed to load!\n");
    EXPECT_EQ(mgr->GetImageByName("gameOptions"), nullptr);
    // Index 2 is gameOptions with id 3: the failed row keeps its name, path, scale and points and
    // loses only its image.
    const CImageData& row = mgr->images[2];
    EXPECT_EQ(row.id, 3);
    EXPECT_EQ(row.name, "gameOptions");
    EXPECT_EQ(row.path, "asset::grafx/gui/options30.png");
    EXPECT_EQ(row.scale, 1.0f);
    EXPECT_EQ(row.points, 0);
    // One failure does not stop the rows after it from loading.
    for (const ExpectedRow& expected : kRows) {
        if (expected.key != "gameOptions") {
            EXPECT_NE(mgr->GetImageByName(expected.key), nullptr) << expected.key;
        }
    }
}

TEST_F(ImageMgrTest, SeveralFailuresAreReportedInIdOrder) {
    // Removed and broken files alike, made out of id order.
    assets.Remove(FakeAssetFolder::ImageFile("Bullet5"));
    // A file that exists but holds text fails like a missing one, and so does the empty file
    // written below.
    assets.WriteBytes(FakeAssetFolder::ImageFile("meteoroid1"), "not an image");
    assets.Remove(FakeAssetFolder::ImageFile("gameTitle"));
    assets.WriteBytes(FakeAssetFolder::ImageFile("bkgrndL1"), "");
    // Lines appear in id order, gameTitle (1), meteoroid1 (9), Bullet5 (18), bkgrndL1 (22), not in
    // the order the files were broken.
    EXPECT_EQ(Build(), FailureLine("gameTitle") + FailureLine("meteoroid1") +
                           FailureLine("Bullet5") + FailureLine("bkgrndL1"));
    int absent = 0;
    for (const CImageData& row : mgr->images) absent += row.image == nullptr ? 1 : 0;
    // Exactly the four broken rows lack an image.
    EXPECT_EQ(absent, 4);
}

TEST_F(ImageMgrTest, AnAbsentImageAnswersForTheFirstAbsentRow) {
    assets.Remove(FakeAssetFolder::ImageFile("missle1"));
    assets.Remove(FakeAssetFolder::ImageFile("meteoroid1"));
    Build();
    // meteoroid1 (id 9) comes before missle1 (id 16), so a null pointer matches meteoroid1's row
    // first: scale 0.6 and 10 points.
    EXPECT_EQ(mgr->GetScaleByImage(nullptr), 0.6f);
    EXPECT_EQ(mgr->GetPointsByImage(nullptr), 10);
    EXPECT_EQ(mgr->GetNameByImage(nullptr), "meteoroid1");
}

TEST_F(ImageMgrTest, TheFourthArgumentChangesNothing) {
    const std::string path = "asset::" + FakeAssetFolder::ImageFile("vesta");
    for (const int flag : {1, 0, -7}) {
        // The row is constructed directly, with 1, 0 and -7 passed as the fourth argument; fields,
        // image and handle come out the same each time.
        const CImageData row(10, "vesta", path, flag, 0.5f, 5);
        EXPECT_EQ(row.id, 10);
        EXPECT_EQ(row.name, "vesta");
        EXPECT_EQ(row.path, path);
        EXPECT_EQ(row.scale, 0.5f);
        EXPECT_EQ(row.points, 5);
        ASSERT_NE(row.image, nullptr);
        EXPECT_EQ(row.image->GetHandle(), core::Vec2(0.5f, 0.5f));
    }
}

}  // namespace
