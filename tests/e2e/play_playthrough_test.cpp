// Games played through the whole program: moving and firing, shooting an object down, F12, lost
// lives, the game-over screen, Escape, and the switch to the full desktop during play.

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/game_globals.h"
#include "effects/particle_sys_mgr.h"
#include "mojo/app/fullscreen_key_guard.h"
#include "support/game_harness.h"
#include "world/bot_mgr.h"
#include "world/entity_mgr.h"
#include "world/player_mgr.h"

namespace {

constexpr float kShipBottomY = 600.0f - 32.0f;  // the 64-pixel ship on the bottom edge

int Score() {
    return PlayerMgr->GetScore(LocalPlayerId);
}

int Lives() {
    return PlayerMgr->GetNumLives(LocalPlayerId);
}

// Puts an object on the ship and runs the explosion out; the frames the wait took, or -1.
int LoseShip(GameHarness& game) {
    GameHarness::PlaceObjectOnShip("vesta");
    game.Frame();
    if (game.State() != StatePlayerDying || ShipMgr->player) {
        return -1;
    }
    return game.FramesUntil([&] { return game.State() != StatePlayerDying; }, 200);
}

TEST(PlayPlaythrough, ArrowsMoveTheShipAndCtrlFiresPacedByTheDelay) {
    GameHarness game;
    game.StartGame();
    const std::shared_ptr<Entity> ship = ShipMgr->player;

    game.KeyDown(mojo::Key::Right);
    game.Frame();
    game.Frame();
    EXPECT_EQ(ship->x, 412.0f);  // 6 pixels a step at level 1
    game.KeyDown(mojo::Key::Left);
    game.Frame();
    EXPECT_EQ(ship->x, 412.0f);  // both held: left, then right
    game.KeyUp(mojo::Key::Right);
    game.Frame();
    EXPECT_EQ(ship->x, 406.0f);
    game.KeyUp(mojo::Key::Left);

    // Held for a second of frames from a clock past the first delay: a shot every 0.4 s.
    game.KeyDown(mojo::Key::LeftCtrl);
    game.KeyDown(mojo::Key::RightCtrl);
    game.Frame(400);
    ASSERT_EQ(BulletMgr->entities.size(), 1u);
    const std::shared_ptr<Entity> first = BulletMgr->entities[0];
    EXPECT_EQ(first->name, "playerBullet");
    EXPECT_EQ(first->owner, LocalPlayerId);
    EXPECT_EQ(first->x, 406.0f);
    EXPECT_EQ(first->y, kShipBottomY - 8.0f);  // its first move in the step that fired it
    for (int frame = 0; frame < 58; ++frame) {
        game.Frame();
    }
    EXPECT_EQ(BulletMgr->entities.size(), 3u);
    ASSERT_TRUE(game.CapturedFrame());
    EXPECT_EQ(game.Pixel(406, static_cast<int>(first->y)), ToRgba(harness_colour::kOther));
    EXPECT_EQ(game.Pixel(406, static_cast<int>(kShipBottomY)), ToRgba(harness_colour::kShip));
}

TEST(PlayPlaythrough, ShootingAnObjectDownScoresAndTheLevelFollows) {
    GameHarness game;
    game.StartGame();
    PlayerMgr->IncScore(LocalPlayerId, 985);
    const std::shared_ptr<Entity> target =
        GameHarness::PlaceObject("hVirus", 400.0f, kShipBottomY - 150.0f);

    game.KeyDown(mojo::Key::LeftCtrl);
    game.Frame(400);
    game.KeyUp(mojo::Key::LeftCtrl);
    ASSERT_GT(game.FramesUntil([] { return Score() != 985; }, 40), 0);

    EXPECT_TRUE(target->dead);
    EXPECT_EQ(Score(), 1000);  // the 15 points of an hVirus
    EXPECT_EQ(CurrentLevel, 2);
    EXPECT_EQ(Lives(), 4);  // 1000 points gained: an extra life
    EXPECT_EQ(BotMgr->lastSpawnTick, BotMgr->GetSpawnTick(2));
    EXPECT_EQ(ParticleSysMgr->systems.size(), 1u);
    EXPECT_EQ(game.State(), StatePlaying);
}

TEST(PlayPlaythrough, F12AddsAThousandPointsUpToLevelFive) {
    struct Expected {
        int score;
        int level;
        int lives;
    };
    const std::vector<Expected> afterEachPress = {
        {1000, 2, 4}, {2000, 3, 5}, {3000, 4, 6}, {4000, 5, 7}, {5000, 6, 8}, {5000, 6, 8},
    };
    GameHarness game;
    game.StartGame();
    for (const Expected& expected : afterEachPress) {
        game.Tap(mojo::Key::F12);
        game.Frame();
        EXPECT_EQ(Score(), expected.score);
        EXPECT_EQ(CurrentLevel, expected.level);
        EXPECT_EQ(Lives(), expected.lives);
    }
    // The press at level 6 was used up too: raising the level back does not replay it.
    EXPECT_FALSE(mojo::SystemKeyboard().WasPressed(mojo::Key::F12));
}

TEST(PlayPlaythrough, LostLifeWaitsForTheBurstsThenPlacesANewShip) {
    GameHarness game;
    game.StartGame();
    GameHarness::PlaceObject("redHat", 100.0f, 100.0f);
    GameHarness::PlaceObjectOnShip("vesta");

    ASSERT_TRUE(game.CapturedFrame());
    ASSERT_EQ(game.State(), StatePlayerDying);
    EXPECT_EQ(ShipMgr->player, nullptr);
    EXPECT_GT(game.TextPixelsIn(0, 575, 120, 25), 0);  // the play display stays

    const int waited = game.FramesUntil([&] { return game.State() != StatePlayerDying; }, 200);
    ASSERT_GT(waited, 1);
    EXPECT_EQ(game.State(), StatePlaying);
    EXPECT_EQ(Lives(), 2);
    EXPECT_EQ(Score(), -100);
    EXPECT_EQ(CurrentLevel, 1);
    // Both pools were cleared: only the new ship, centred on the bottom edge.
    ASSERT_EQ(ShipMgr->entities.size(), 1u);
    EXPECT_EQ(ShipMgr->entities[0], ShipMgr->player);
    EXPECT_EQ(ShipMgr->player->x, 400.0f);
    EXPECT_EQ(ShipMgr->player->y, kShipBottomY);
    EXPECT_TRUE(BulletMgr->entities.empty());
    EXPECT_TRUE(ParticleSysMgr->systems.empty());
}

TEST(PlayPlaythrough, LastLifeShowsGameOverAndAClickReturnsToTheMenu) {
    GameHarness game;
    game.StartGame();
    ASSERT_GT(LoseShip(game), 0);
    ASSERT_GT(LoseShip(game), 0);
    GameHarness::PlaceObjectOnShip("vesta");
    game.Frame();
    ASSERT_EQ(game.State(), StatePlayerDying);
    ASSERT_GT(game.FramesUntil([&] { return game.State() != StatePlayerDying; }, 199), 0);
    ASSERT_EQ(game.State(), StateGameOver);
    EXPECT_EQ(Score(), -300);
    EXPECT_EQ(Lives(), 0);

    ASSERT_TRUE(game.CapturedFrame());
    EXPECT_EQ(game.State(), StateGameOver);  // the screen waits for a click
    // White text on black in the middle and above the bottom edge, none in the corners.
    EXPECT_GT(game.TextPixelsIn(340, 285, 120, 50), 100);  // "Game Over", "Score: -300"
    EXPECT_GT(game.TextPixelsIn(320, 565, 160, 30), 100);  // "Click to Restart"
    EXPECT_EQ(game.TextPixelsIn(0, 560, 200, 40), 0);
    EXPECT_EQ(game.TextPixelsIn(600, 560, 200, 40), 0);
    EXPECT_EQ(game.Pixel(400, 100), ToRgba(harness_colour::kBlack));

    game.Click(10, 10);
    game.Frame();
    EXPECT_EQ(game.State(), StateInit);
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(Lives(), 3);
    game.Frame();
    EXPECT_EQ(game.State(), StateMenu);
    EXPECT_EQ(ShipMgr->entities.size(), 4u);
}

TEST(PlayPlaythrough, EscapeLeavesTheGameAndTheOldShipBurstsStillOnTheMenu) {
    GameHarness game;
    game.StartGame();
    const std::shared_ptr<Entity> oldShip = ShipMgr->player;
    game.Tap(mojo::Key::Escape);
    game.Frame();
    EXPECT_EQ(game.State(), StateInit);
    EXPECT_TRUE(ShipMgr->entities.empty());
    EXPECT_EQ(ShipMgr->player, oldShip);  // held, in no list

    // The logo overlaps the old ship: it bursts there, and the burst does not move on the menu.
    game.Frame();
    game.Frame();
    EXPECT_EQ(game.State(), StateMenu);
    EXPECT_EQ(ShipMgr->player, nullptr);
    ASSERT_EQ(ParticleSysMgr->systems.size(), 1u);
    const std::vector<CParticle> before = ParticleSysMgr->systems[0].particles;
    for (int frame = 0; frame < 5; ++frame) {
        game.Frame();
    }
    ASSERT_EQ(ParticleSysMgr->systems.size(), 1u);
    const std::vector<CParticle>& after = ParticleSysMgr->systems[0].particles;
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].x, 400.0f);
        EXPECT_EQ(after[i].y, kShipBottomY);
        EXPECT_EQ(after[i].life, before[i].life);
    }
}

TEST(PlayPlaythrough, F11PlacesTheShipOnTheNewBottomEdgeInTheSameStep) {
    GameHarness game;
    game.StartGame();
    game.Tap(mojo::Key::F11);
    ASSERT_TRUE(game.CapturedFrame());
    const int width = game.Game().GetWidth();
    const int height = game.Game().GetHeight();
    ASSERT_GT(width, 800);
    const float bottomY = static_cast<float>(height) - 32.0f;
    EXPECT_EQ(ShipMgr->player->x, 400.0f);  // still inside: keeps its x
    EXPECT_EQ(ShipMgr->player->y, bottomY);
    // The offscreen driver keeps its 800 by 600 surface at the bottom left: the ship and the
    // score are readable there.
    EXPECT_EQ(game.Pixel(400, static_cast<int>(bottomY)), ToRgba(harness_colour::kShip));
    EXPECT_GT(game.TextPixelsIn(0, height - 25, 120, 25), 0);

    game.KeyDown(mojo::Key::Right);
    ASSERT_GT(game.FramesUntil([] { return ShipMgr->player->x > 800.0f; }, 100), 0);
    game.KeyUp(mojo::Key::Right);
    core::AdvanceManualClock(mojo::FullscreenEchoMilliseconds);  // past the switch's key echo
    game.Tap(mojo::Key::F11);
    ASSERT_TRUE(game.CapturedFrame());
    ASSERT_FALSE(game.Game().IsFullscreen());
    EXPECT_EQ(ShipMgr->player->x, 800.0f - 32.0f);
    EXPECT_EQ(ShipMgr->player->y, kShipBottomY);
    EXPECT_EQ(game.Pixel(768, 568), ToRgba(harness_colour::kShip));
}

}  // namespace
