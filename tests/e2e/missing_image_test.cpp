// With any one image file missing the game reports it once and still plays from the menu
// through a game to the game-over screen and back.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/game_globals.h"
#include "support/fake_assets.h"
#include "support/game_harness.h"
#include "world/entity_mgr.h"
#include "world/player_mgr.h"

// Names the case by its key in test listings.
void PrintTo(const FakeImageFile& image, std::ostream* out) {
    *out << image.key;
}

namespace {

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

class MissingImage : public ::testing::TestWithParam<FakeImageFile> {};

TEST_P(MissingImage, IsReportedOnceAndTheGamePlaysThrough) {
    const FakeImageFile& missing = GetParam();
    testing::internal::CaptureStdout();
    GameHarness game([&](FakeAssetFolder& assets) { assets.Remove(missing.file); });
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountOf(output, "failed to load!"), 1) << output;
    EXPECT_EQ(CountOf(output, "Image 'asset::" + missing.file + "' failed to load!\n"), 1)
        << output;

    ASSERT_TRUE(game.CapturedFrame());
    ASSERT_EQ(game.State(), StateMenu);
    // A missing menu image stands in as a square, so even without "startGame" a click
    // where the button belongs starts the game.
    game.StartGame();

    // A shot at an asteroid, whose burst is made of particle images.
    GameHarness::PlaceObject("asteroid1", ShipMgr->player->x, ShipMgr->player->y - 150.0f);
    game.KeyDown(mojo::Key::LeftCtrl);
    game.Frame(400);
    game.KeyUp(mojo::Key::LeftCtrl);
    for (int frame = 0; frame < 40; ++frame) {
        game.Frame();
    }
    ASSERT_EQ(game.State(), StatePlaying);

    const std::string hazard = missing.key == "vesta" ? "redHat" : "vesta";
    for (int life = 0; life < 3; ++life) {
        GameHarness::PlaceObjectOnShip(hazard);
        game.Frame();
        ASSERT_EQ(game.State(), StatePlayerDying) << "life " << life;
        ASSERT_GT(game.FramesUntil([&] { return game.State() != StatePlayerDying; }, 200), 0);
    }
    ASSERT_EQ(game.State(), StateGameOver);
    ASSERT_TRUE(game.CapturedFrame());
    game.Click(10, 10);
    game.Frame();
    game.Frame();
    EXPECT_EQ(game.State(), StateMenu);
    EXPECT_EQ(PlayerMgr->GetNumLives(LocalPlayerId), 3);
}

INSTANTIATE_TEST_SUITE_P(EveryImage, MissingImage, ::testing::ValuesIn(FakeAssetFolder::Images()),
                         [](const testing::TestParamInfo<FakeImageFile>& row) {
                             return row.param.key;
                         });

}  // namespace
