/*
 * Tests CBackGroundMgr's tile grid against a 100 by 300 tile written to a fake asset folder.
 * InitGrid lays tiles from the top left, with the first row one image height above the window.
 * Update moves each tile down one pixel, except that a tile already at the window height goes back
 * to one image height above the top. Bad sizes or an absent image make InitGrid return 1 and keep
 * the old grid, and ClearGrid drops only the tiles.
 */
#include "effects/background_mgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/fake_assets.h"
#include "support/headless_app.h"

namespace {

// Tiles 100 wide and 300 high, so a mix-up of width and height shows.
class BackgroundTest : public ::testing::Test {
protected:
    // The window height given to the headless app is the height Update wraps at; the tile is
    // written and loaded once the members exist.
    explicit BackgroundTest(int windowHeight = 600) : app(800, windowHeight) {
        assets.WriteImage("grafx/test/tile.png", 100, 300);
        tileImage = mojo::Image::Load("asset::grafx/test/tile.png");
    }

    // The load is checked here because a fatal assertion cannot end the test from the constructor.
    void SetUp() override { ASSERT_NE(tileImage, nullptr); }

    // The y of column col in each row, top row first.
    std::vector<int> ColumnYs(int col) const {
        std::vector<int> ys;
        for (const auto& row : grid.tiles) ys.push_back(row[col]->y);
        return ys;
    }

    FakeAssetFolder assets;
    HeadlessApp app;
    std::unique_ptr<mojo::Image> tileImage;
    CBackGroundMgr grid;
};

TEST_F(BackgroundTest, TilesAreLaidFromTheTopLeftWithOneRowAboveTheWindow) {
    // Row r stands at 300 * (r - 1) and column c at 100 * c, so four rows give y = -300, 0, 300,
    // 600.
    ASSERT_EQ(grid.InitGrid(4, 3, tileImage.get()), 0);
    EXPECT_EQ(grid.rows, 4);
    EXPECT_EQ(grid.cols, 3);
    EXPECT_EQ(grid.image, tileImage.get());
    ASSERT_EQ(grid.tiles.size(), 4u);
    for (int r = 0; r < 4; ++r) {
        ASSERT_EQ(grid.tiles[r].size(), 3u);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(grid.tiles[r][c]->x, 100 * c);
            EXPECT_EQ(grid.tiles[r][c]->y, 300 * (r - 1));
        }
    }
}

TEST_F(BackgroundTest, TheBottomRowWrapsToOneImageHeightAboveTheTop) {
    grid.InitGrid(4, 2, tileImage.get());
    EXPECT_EQ(ColumnYs(1), (std::vector<int>{-300, 0, 300, 600}));
    // The bottom row at 600, the window height, wraps to -300 while the other rows move down one.
    grid.Update();
    EXPECT_EQ(ColumnYs(0), (std::vector<int>{-299, 1, 301, -300}));
    EXPECT_EQ(ColumnYs(1), ColumnYs(0));
    EXPECT_EQ(grid.tiles[3][1]->x, 100);
}

TEST_F(BackgroundTest, ATileAtTheWindowHeightStaysForOneFrame) {
    grid.InitGrid(2, 1, tileImage.get());
    // 599 becomes 600 and stays for one frame; only the next Update wraps it.
    grid.tiles[1][0]->y = 599;
    grid.Update();
    EXPECT_EQ(grid.tiles[1][0]->y, 600);
    grid.Update();
    EXPECT_EQ(grid.tiles[1][0]->y, -300);
    EXPECT_EQ(grid.tiles[0][0]->y, -298);
}

TEST_F(BackgroundTest, BadSizesOrAnAbsentImageChangeNothing) {
    grid.InitGrid(2, 2, tileImage.get());
    grid.Update();
    struct Case {
        int rows;
        int cols;
        mojo::Image* image;
    };
    const std::unique_ptr<mojo::Image> other =
        mojo::Image::Load("asset::" + FakeAssetFolder::ImageFile("bkgrndL1"));
    for (const Case& c :
         {Case{0, 3, other.get()}, Case{3, 0, other.get()}, Case{-1, 3, other.get()},
          Case{3, -2, other.get()}, Case{3, 3, nullptr}}) {
        // Each refusal leaves the 2 by 2 grid as one Update left it.
        EXPECT_EQ(grid.InitGrid(c.rows, c.cols, c.image), 1);
        EXPECT_EQ(grid.rows, 2);
        EXPECT_EQ(grid.cols, 2);
        EXPECT_EQ(grid.image, tileImage.get());
        ASSERT_EQ(grid.tiles.size(), 2u);
        EXPECT_EQ(ColumnYs(1), (std::vector<int>{-299, 1}));
    }
}

TEST_F(BackgroundTest, ANewSetUpReplacesEveryTile) {
    grid.InitGrid(3, 3, tileImage.get());
    grid.Update();
    const std::unique_ptr<mojo::Image> square =
        mojo::Image::Load("asset::" + FakeAssetFolder::ImageFile("bkgrndL1"));
    ASSERT_EQ(grid.InitGrid(2, 1, square.get()), 0);
    ASSERT_EQ(grid.tiles.size(), 2u);
    ASSERT_EQ(grid.tiles[0].size(), 1u);
    // The rows now start one height of the new image above the top: -256 and 0.
    EXPECT_EQ(ColumnYs(0), (std::vector<int>{-256, 0}));
}

TEST_F(BackgroundTest, ClearingDropsTheTilesAndKeepsTheRest) {
    grid.InitGrid(3, 2, tileImage.get());
    grid.ClearGrid();
    EXPECT_TRUE(grid.tiles.empty());
    EXPECT_EQ(grid.rows, 3);
    EXPECT_EQ(grid.cols, 2);
    EXPECT_EQ(grid.image, tileImage.get());
    grid.ClearGrid();
    grid.Update();
    EXPECT_TRUE(grid.tiles.empty());
    EXPECT_EQ(grid.rows, 3);
}

TEST_F(BackgroundTest, WithoutAGridUpdateDoesNothing) {
    grid.Update();
    EXPECT_TRUE(grid.tiles.empty());
    EXPECT_EQ(grid.rows, 0);
    EXPECT_EQ(grid.cols, 0);
    EXPECT_EQ(grid.image, nullptr);
}

class ShortWindowTest : public BackgroundTest {
protected:
    // A 400-pixel window moves the wrap point from 600 to 400.
    ShortWindowTest() : BackgroundTest(400) {}
};

TEST_F(ShortWindowTest, TheWrapFollowsTheWindowsHeight) {
    grid.InitGrid(3, 1, tileImage.get());
    grid.tiles[2][0]->y = 400;
    grid.Update();
    EXPECT_EQ(ColumnYs(0), (std::vector<int>{-299, 1, -300}));
}

TEST(TileArray, AllocationGivesEmptySlots) {
    CBackGroundMgr grid;
    struct Case {
        int rows;
        int cols;
        std::size_t expectedRows;
        std::size_t expectedCols;
    };
    for (const Case& c :
         {Case{0, 5, 0, 0}, Case{-2, 5, 0, 0}, Case{3, 0, 3, 0}, Case{2, 4, 2, 4}}) {
        // Zero or negative rows give no rows, zero columns give empty rows, and every slot is
        // null.
        const TileGrid tiles = grid.AllocateArray(c.rows, c.cols);
        ASSERT_EQ(tiles.size(), c.expectedRows);
        for (const auto& row : tiles) {
            ASSERT_EQ(row.size(), c.expectedCols);
            for (const auto& slot : row) EXPECT_EQ(slot, nullptr);
        }
    }
}

}  // namespace
