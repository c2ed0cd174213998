// The title menu in the whole game: built and drawn in the first frame, its clicks, Escape and
// the switch to the full desktop.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_globals.h"
#include "app/settings.h"
#include "mojo/app/fullscreen_key_guard.h"
#include "support/game_harness.h"
#include "world/entity_mgr.h"

namespace {

struct MenuImage {
    std::string key;
    int x;
    int y;
    std::uint32_t colour;
};

// Where the menu stands in a field of the given size, with the generated images (the logo is
// 80 pixels high).
std::vector<MenuImage> MenuFor(int width, int height) {
    return {{"gameTitle", width / 2, 75, harness_colour::kGameTitle},
            {"startGame", width / 2, 200, harness_colour::kStartGame},
            {"exit", width / 2, 286, harness_colour::kExit},
            {"keltLogo", width / 2, height - 40, harness_colour::kKeltLogo}};
}

// The offscreen driver keeps the window's first drawing surface, 800 by 600, at the bottom left
// of a larger field; only that part of a fullscreen frame can be read back.
bool Readable(int x, int y, int height) {
    return x < 800 && y >= height - 600;
}

void ExpectMenuAt(const GameHarness& game, int width, int height) {
    ASSERT_EQ(ShipMgr->entities.size(), 4u);
    const std::vector<MenuImage> menu = MenuFor(width, height);
    for (std::size_t i = 0; i < menu.size(); ++i) {
        SCOPED_TRACE(menu[i].key);
        const Entity& entity = *ShipMgr->entities[i];
        EXPECT_EQ(entity.name, menu[i].key);
        EXPECT_EQ(entity.x, static_cast<float>(menu[i].x));
        EXPECT_EQ(entity.y, static_cast<float>(menu[i].y));
        if (Readable(menu[i].x, menu[i].y, height)) {
            EXPECT_EQ(game.Pixel(menu[i].x, menu[i].y), ToRgba(menu[i].colour));
        }
    }
}

TEST(MenuPlaythrough, FirstFrameBuildsAndDrawsTheMenu) {
    GameHarness game;
    EXPECT_EQ(LocalPlayerId, 1);
    EXPECT_EQ(CurrentLevel, 1);
    ASSERT_TRUE(game.CapturedFrame());
    EXPECT_EQ(game.State(), StateMenu);
    ExpectMenuAt(game, 800, 600);
    // No display text on the menu: the bottom corners, where score and lives stand in play.
    EXPECT_EQ(game.TextPixelsIn(0, 560, 200, 40), 0);
    EXPECT_EQ(game.TextPixelsIn(600, 560, 200, 40), 0);
}

TEST(MenuPlaythrough, StartGameTakesThreeFramesToTheFirstPlayStep) {
    GameHarness game;
    game.Frame();
    game.Click(400, 200);

    ASSERT_TRUE(game.CapturedFrame());  // the click frame: still the menu
    EXPECT_EQ(game.State(), StateStartGame);
    EXPECT_EQ(game.Pixel(400, 200), ToRgba(harness_colour::kStartGame));
    EXPECT_EQ(CurrentLevel, 1);

    ASSERT_TRUE(game.CapturedFrame());  // the start frame: still the menu
    EXPECT_EQ(game.State(), StateLoadLevel);
    EXPECT_EQ(game.Pixel(400, 200), ToRgba(harness_colour::kStartGame));

    ASSERT_TRUE(game.CapturedFrame());  // the loading frame: the ship and the play display
    EXPECT_EQ(game.State(), StatePlaying);
    ASSERT_EQ(ShipMgr->entities.size(), 1u);
    ASSERT_EQ(ShipMgr->player, ShipMgr->entities[0]);
    EXPECT_EQ(ShipMgr->player->x, 400.0f);
    EXPECT_EQ(ShipMgr->player->y, 568.0f);
    EXPECT_EQ(game.Pixel(400, 568), ToRgba(harness_colour::kShip));
    EXPECT_EQ(game.Pixel(400, 200), ToRgba(harness_colour::kBlack));
    EXPECT_GT(game.TextPixelsIn(0, 575, 120, 25), 0);  // "Score: 0"
}

TEST(MenuPlaythrough, TitleAndLogoOpenTheirSitesAndStayOnTheMenu) {
    GameHarness game;
    game.Frame();
    game.Click(400, 75);
    game.Frame();
    game.Click(400, 560);
    game.Frame();
    game.Click(5, 5);  // no image there: nothing happens
    game.Frame();
    EXPECT_EQ(game.OpenedUrls(), (std::vector<std::string>{MakerSiteUrl, CompanySiteUrl}));
    EXPECT_EQ(game.State(), StateMenu);
}

TEST(MenuPlaythrough, ExitImageAndEscapeEndTheProgramWithStatusZero) {
    for (const bool byClick : {true, false}) {
        SCOPED_TRACE(byClick ? "click on exit" : "Escape");
        GameHarness game;
        game.Frame();
        if (byClick) {
            game.Click(400, 286);
        } else {
            game.Tap(mojo::Key::Escape);
        }
        game.Frame();
        EXPECT_EQ(game.State(), StateExit);
        try {
            game.Frame();
            ADD_FAILURE() << "the program did not end";
        } catch (const ProgramEnded& ended) {
            EXPECT_EQ(ended.status, 0);
        }
        EXPECT_TRUE(ShipMgr->entities.empty());
        EXPECT_TRUE(BulletMgr->entities.empty());
    }
}

TEST(MenuPlaythrough, EscapeInTheSameStepWinsOverStartGame) {
    GameHarness game;
    game.Frame();
    game.Click(400, 200);
    game.Tap(mojo::Key::Escape);
    game.Frame();
    EXPECT_EQ(game.State(), StateExit);
}

TEST(MenuPlaythrough, F11PlacesTheMenuForTheNewSizeInTheSameStep) {
    GameHarness game;
    game.Frame();
    game.Tap(mojo::Key::F11);
    ASSERT_TRUE(game.CapturedFrame());
    ASSERT_TRUE(game.Game().IsFullscreen());
    const int width = game.Game().GetWidth();
    const int height = game.Game().GetHeight();
    ASSERT_NE(width, 800);  // the offscreen desktop is another size
    EXPECT_EQ(game.CapturedWidth(), width);
    ExpectMenuAt(game, width, height);

    // Back to the window; the layer takes an F11 right after a switch for the switch's echo.
    core::AdvanceManualClock(mojo::FullscreenEchoMilliseconds);
    game.Tap(mojo::Key::F11);
    ASSERT_TRUE(game.CapturedFrame());
    ASSERT_FALSE(game.Game().IsFullscreen());
    ExpectMenuAt(game, 800, 600);
}

}  // namespace
