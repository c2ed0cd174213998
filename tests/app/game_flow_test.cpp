// The game-state machine driven one step at a time through Nebrix::Process, with input handed
// to the layer as SDL events.

#include <gtest/gtest.h>

#include <vector>

#include "app/game_globals.h"
#include "assets/sound_mgr.h"
#include "effects/background_mgr.h"
#include "effects/particle_sys_mgr.h"
#include "support/game_harness.h"
#include "world/bot_mgr.h"
#include "world/entity_mgr.h"
#include "world/player_mgr.h"

namespace {

// Each test gets a fresh GameHarness and changes the game only through Step, with helpers that
// write the globals PlayerMgr and CurrentLevel directly.
class GameFlow : public ::testing::Test {
protected:
    // Input queued by KeyDown, Tap, Click or MoveMouse reaches the layer only here, just before
    // Process, so it counts in the step that follows it.
    void Step() {
        DeliverQueuedInput();
        game.Game().Process();
    }
    // A game in play: the ship on the bottom edge, score 0, level 1.
    void StartPlaying() {
        // Jumping straight to the load state skips the menu; one step both loads level 1 and
        // enters play.
        game.Game().gameState = StateLoadLevel;
        Step();
        ASSERT_EQ(game.State(), StatePlaying);
    }
    // Writes the local player's score directly, so IncScore's extra-life countdown is left alone.
    static void SetScore(int score) { PlayerMgr->players[0].score = score; }

    GameHarness game;
};

TEST_F(GameFlow, LevelIsTheScoresThousandsPlusOneOnlyWithinOneTo9999) {
    EXPECT_EQ(Nebrix::GetLevelFromScore(999), 1);
    EXPECT_EQ(Nebrix::GetLevelFromScore(1000), 2);
    EXPECT_EQ(Nebrix::GetLevelFromScore(9999), 10);

    struct Case {
        std::vector<int> scores;  // one play step after each
        int level;
    };
    // Each case sets its scores before successive steps. A score from 1 to 9999 sets the level to
    // its thousands plus one, downwards too (1010 gives 2, then 990 gives 1); a score outside that
    // range, such as 0, -5 or 10000, keeps the level the last step set, so 5500 then 0 ends on 6.
    const std::vector<Case> cases = {
        {{999}, 1},       {{1000}, 2},      {{9999}, 10},   {{9500, 10000}, 10}, {{20, -5}, 1},
        {{1010, 990}, 1}, {{1010, -20}, 2}, {{5500, 0}, 6}, {{3000, 12000}, 4},
    };
    StartPlaying();
    for (const Case& c : cases) {
        // Each case starts from level 1, or an out-of-range case would inherit the previous case's
        // level.
        CurrentLevel = 1;
        for (int score : c.scores) {
            SetScore(score);
            Step();
        }
        EXPECT_EQ(CurrentLevel, c.level) << "after " << c.scores.back();
    }
}

TEST_F(GameFlow, ALevelChangeRebasesTheSpawnClock) {
    StartPlaying();
    core::SetManualClock(10000);  // tick 10 of level 1, tick 11 of level 2
    BotMgr->lastSpawnTick = BotMgr->GetSpawnTick(1);
    SetScore(1500);
    Step();
    EXPECT_EQ(CurrentLevel, 2);
    // The score of 1500 lifts the level in this step, and the last spawn is re-read on level 2's
    // clock, going from 10 to 11.
    EXPECT_EQ(BotMgr->lastSpawnTick, 11);
    EXPECT_EQ(ShipMgr->entities.size(), 1u);  // one tick since: nothing spawned
}

TEST_F(GameFlow, ResetToTitleRebasesTheSpawnClockOnlyWhenItLowersTheLevel) {
    core::SetManualClock(20000);  // tick 42 of level 6, tick 21 of level 1
    // 700 points bring the countdown from FirstExtraLifePoints, 1000, down to 300.
    PlayerMgr->IncScore(LocalPlayerId, 700);
    // From level 6 the reset lowers the level and rebases 42 to 21, level 1's tick at this clock;
    // from level 1 the level does not drop, so 42 stays.
    for (const int level : {6, 1}) {
        CurrentLevel = level;
        BotMgr->lastSpawnTick = 42;
        game.Game().ResetToTitle();
        EXPECT_EQ(BotMgr->lastSpawnTick, level == 1 ? 42 : 21) << "from level " << level;
        EXPECT_EQ(CurrentLevel, 1);
        EXPECT_EQ(game.State(), StateInit);
    }
    EXPECT_EQ(PlayerMgr->GetScore(LocalPlayerId), 0);
    EXPECT_EQ(PlayerMgr->GetNumLives(LocalPlayerId), 3);
    EXPECT_EQ(PlayerMgr->players[0].pointsToExtraLife, 300);  // carries over
}

TEST_F(GameFlow, ShipMovesLevelPlusFivePixelsAndStopsOnlyOnceBeyondAnEdge) {
    struct Case {
        int level;
        float startX;
        mojo::Key key;
        float endX;
    };
    // A step moves the ship by the level plus 5 pixels: 6 at level 1, 15 at level 10. A ship
    // inside the field still moves past an edge (3 to -3, 799 to 805); one at 0 or 800 moves no
    // further out.
    const std::vector<Case> cases = {
        {1, 400.0f, mojo::Key::Right, 406.0f}, {5, 400.0f, mojo::Key::Right, 410.0f},
        {10, 400.0f, mojo::Key::Left, 385.0f}, {1, 3.0f, mojo::Key::Left, -3.0f},
        {1, 0.0f, mojo::Key::Left, 0.0f},      {1, 799.0f, mojo::Key::Right, 805.0f},
        {1, 800.0f, mojo::Key::Right, 800.0f},
    };
    StartPlaying();
    for (const Case& c : cases) {
        CurrentLevel = c.level;  // a score of 0 leaves the level as it is
        ShipMgr->player->x = c.startX;
        game.KeyDown(c.key);
        Step();
        // The release is delivered without a step, so no key stays held into the next case.
        game.KeyUp(c.key);
        DeliverQueuedInput();
        EXPECT_EQ(ShipMgr->player->x, c.endX) << "level " << c.level << " from " << c.startX;
    }
}

TEST_F(GameFlow, STogglesTheSoundSwitch) {
    StartPlaying();
    // Sound starts on: the first tap turns it off, the second back on.
    for (const bool expected : {false, true}) {
        game.Tap(mojo::Key::S);
        Step();
        EXPECT_EQ(SoundMgr->GetSoundOn(), expected);
    }
}

TEST_F(GameFlow, EscapeWinsOverTheShipsLossInTheSameStep) {
    StartPlaying();
    // The placed object overlaps the ship, so without Escape this step would begin the ship's
    // loss.
    GameHarness::PlaceObjectOnShip("vesta");
    game.Tap(mojo::Key::Escape);
    Step();
    EXPECT_EQ(game.State(), StateInit);
    EXPECT_TRUE(ShipMgr->entities.empty());
    // The loss's burst still counts as active, but the return to the title left it no particles.
    EXPECT_EQ(ParticleSysMgr->GetNumActive(), 1);
    ASSERT_EQ(ParticleSysMgr->systems.size(), 1u);
    EXPECT_TRUE(ParticleSysMgr->systems[0].particles.empty());  // killed
}

TEST_F(GameFlow, DyingWaitsWhileAnyBurstIsActive) {
    StartPlaying();
    GameHarness::PlaceObjectOnShip("vesta");
    Step();
    ASSERT_EQ(game.State(), StatePlayerDying);
    int steps = 0;
    // Lives stay 3 until the last burst ends; the 200-step cap stops the loop should dying never
    // end.
    while (game.State() == StatePlayerDying && steps < 200) {
        EXPECT_EQ(PlayerMgr->GetNumLives(LocalPlayerId), 3);
        Step();
        ++steps;
    }
    EXPECT_EQ(ParticleSysMgr->GetNumActive(), 0);
    EXPECT_EQ(game.State(), StatePlaying);
    EXPECT_EQ(PlayerMgr->GetNumLives(LocalPlayerId), 2);
    EXPECT_EQ(PlayerMgr->GetScore(LocalPlayerId), -100);
}

TEST_F(GameFlow, StatesWithoutAHandlerRunOnlyThePrologue) {
    // No handler takes these states: click and Escape change nothing, yet the prologue still
    // records the mouse position.
    for (const int state : {3, 5, 9, 11}) {
        game.Game().gameState = state;
        game.Click(400, 200);
        game.Tap(mojo::Key::Escape);
        game.MoveMouse(123, 45);
        Step();
        EXPECT_EQ(game.State(), state);
        EXPECT_TRUE(ShipMgr->entities.empty());
        EXPECT_EQ(game.Game().mouseX, 123.0f);
        EXPECT_EQ(game.Game().mouseY, 45.0f);
    }
}

TEST_F(GameFlow, LoadingTheLevelPlacesTheShipAndSizesTheGridFromTheBackground) {
    game.Game().LoadLevel(2);  // only level 1 exists
    EXPECT_TRUE(ShipMgr->entities.empty());
    EXPECT_TRUE(BackGroundMgr->tiles.empty());

    game.Game().LoadLevel(1);
    ASSERT_NE(ShipMgr->player, nullptr);
    EXPECT_EQ(ShipMgr->player->x, 400.0f);
    EXPECT_EQ(ShipMgr->player->y, 568.0f);
    EXPECT_EQ(ShipMgr->player->owner, 1);
    EXPECT_EQ(ShipMgr->player->weaponID, 4);
    EXPECT_FALSE(ShipMgr->player->autoFire);
    EXPECT_EQ(BackGroundMgr->cols, 4);  // trunc(800 / 256) + 1
    EXPECT_EQ(BackGroundMgr->rows, 4);  // trunc(600 / 256) + 2
}

}  // namespace
