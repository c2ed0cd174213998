// Presses made in a state that does not read them wait for the next state that does.

#include <gtest/gtest.h>

#include "app/game_globals.h"
#include "support/game_harness.h"
#include "world/entity_mgr.h"
#include "world/player_mgr.h"

namespace {

// Puts an object on the ship and runs the frame that loses it.
void HitShip(GameHarness& game) {
    GameHarness::PlaceObjectOnShip("vesta");
    game.Frame();
    ASSERT_EQ(game.State(), StatePlayerDying);
}

void WaitOutExplosion(GameHarness& game) {
    ASSERT_GT(game.FramesUntil([&] { return game.State() != StatePlayerDying; }, 200), 0);
}

// Plays until the last ship is lost: the next frames are the last explosion.
void LoseAllButTheLastExplosion(GameHarness& game) {
    for (int life = 0; life < 2; ++life) {
        HitShip(game);
        WaitOutExplosion(game);
    }
    HitShip(game);
}

TEST(PendingPress, ClickDuringPlayEndsTheGameOverScreenAtItsFirstStep) {
    GameHarness game;
    game.StartGame();
    game.Click(10, 10);
    game.Frame();  // play does not read the button
    ASSERT_EQ(game.State(), StatePlaying);
    LoseAllButTheLastExplosion(game);
    WaitOutExplosion(game);
    ASSERT_EQ(game.State(), StateGameOver);
    game.Frame();
    EXPECT_EQ(game.State(), StateInit);
}

TEST(PendingPress, EscapeWhileDyingLeavesTheGameAtTheFirstPlayStepOfTheNewShip) {
    GameHarness game;
    game.StartGame();
    HitShip(game);
    game.Tap(mojo::Key::Escape);
    WaitOutExplosion(game);
    ASSERT_EQ(game.State(), StatePlaying);
    ASSERT_NE(ShipMgr->player, nullptr);
    game.Frame();
    EXPECT_EQ(game.State(), StateInit);
}

TEST(PendingPress, EscapeWhileTheLastShipDiesEndsTheProgramFromTheMenu) {
    GameHarness game;
    game.StartGame();
    LoseAllButTheLastExplosion(game);
    game.Tap(mojo::Key::Escape);
    WaitOutExplosion(game);
    ASSERT_EQ(game.State(), StateGameOver);
    game.Frame();
    ASSERT_EQ(game.State(), StateGameOver);  // nor does the game-over screen read Escape
    game.Click(10, 10);
    game.Frame();
    ASSERT_EQ(game.State(), StateInit);
    game.Frame();
    ASSERT_EQ(game.State(), StateMenu);
    game.Frame();
    EXPECT_EQ(game.State(), StateExit);
    EXPECT_THROW(game.Frame(), ProgramEnded);
}

}  // namespace
