/*
 * Checks the player registry: registration hands out ids from 1 in order, even for a repeated
 * name, and ids outside the registered range read zero and change nothing. Score credits count
 * down pointsToExtraLife. Reaching zero grants one life and restarts the countdown at 1000,
 * dropping any overshoot. Losses leave the countdown alone, and lives may go below zero. ResetAll
 * restores score and lives while each countdown carries over into the next game.
 */
#include "world/player_mgr.h"

#include <gtest/gtest.h>

#include "world/world_globals.h"

namespace {

// A registry with one player whose countdown, score and lives are set directly.
CPlayerMgr OnePlayer(int countdown, int score = 0, int lives = 3) {
    CPlayerMgr mgr;
    mgr.AddPlayer("SinglePlayer");
    // Written straight to the fields rather than through IncScore, so setting a countdown or score
    // here grants no life.
    mgr.players[0].pointsToExtraLife = countdown;
    mgr.players[0].score = score;
    mgr.players[0].lives = lives;
    return mgr;
}

TEST(PlayerMgr, AnEmptyRegistryReadsZeroAndIgnoresChanges) {
    CPlayerMgr mgr;
    mgr.IncScore(1, 10);
    mgr.DecScore(1, 10);
    mgr.DecLives(1, 1);
    EXPECT_EQ(mgr.GetScore(1), 0);
    EXPECT_EQ(mgr.GetNumLives(1), 0);
    EXPECT_TRUE(mgr.players.empty());
}

TEST(PlayerMgr, RegistrationsNumberFromOneEvenWithRepeatedNames) {
    CPlayerMgr mgr;
    EXPECT_EQ(mgr.AddPlayer("SinglePlayer"), 1);
    EXPECT_EQ(mgr.AddPlayer("SinglePlayer"), 2);
    EXPECT_EQ(mgr.AddPlayer("Other"), 3);
    ASSERT_EQ(mgr.players.size(), 3u);
    EXPECT_EQ(mgr.players[1].name, "SinglePlayer");
    EXPECT_EQ(mgr.players[2].name, "Other");
    for (const CPlayer& player : mgr.players) {
        EXPECT_EQ(player.score, 0);
        EXPECT_EQ(player.lives, 3);
        EXPECT_EQ(player.pointsToExtraLife, FirstExtraLifePoints);
    }
}

TEST(PlayerMgr, UnknownIdsReadZeroAndChangeNothing) {
    CPlayerMgr mgr = OnePlayer(700, 250, 2);
    mgr.AddPlayer("Second");
    // 0 and the negative id lie below the first id; 3 and 1000 lie past the two registered
    // players.
    for (const int id : {0, -1, 3, 1000}) {
        mgr.IncScore(id, 500);
        mgr.DecScore(id, 40);
        mgr.DecLives(id, 1);
        EXPECT_EQ(mgr.GetScore(id), 0) << id;
        EXPECT_EQ(mgr.GetNumLives(id), 0) << id;
    }
    EXPECT_EQ(mgr.GetScore(1), 250);
    EXPECT_EQ(mgr.GetNumLives(1), 2);
    EXPECT_EQ(mgr.players[0].pointsToExtraLife, 700);
    EXPECT_EQ(mgr.GetScore(2), 0);
    EXPECT_EQ(mgr.GetNumLives(2), 3);
}

TEST(PlayerMgr, OperationsReachOnlyTheirOwnPlayer) {
    CPlayerMgr mgr;
    mgr.AddPlayer("a");
    mgr.AddPlayer("b");
    mgr.IncScore(2, 30);
    mgr.DecLives(2, 2);
    EXPECT_EQ(mgr.GetScore(1), 0);
    EXPECT_EQ(mgr.GetNumLives(1), 3);
    EXPECT_EQ(mgr.GetScore(2), 30);
    EXPECT_EQ(mgr.GetNumLives(2), 1);
}

struct CreditCase {
    const char* label;
    int countdown;
    int points;
    int livesGained;
    int countdownAfter;
};

class ExtraLifeTest : public ::testing::TestWithParam<CreditCase> {};

TEST_P(ExtraLifeTest, ACreditCountsDownToOneExtraLifeAndDropsTheExcess) {
    const CreditCase& c = GetParam();
    // Score 120 and 2 lives are a fixed base, so the checks see only what the credit adds.
    // OvershootIsDropped, for one, credits 50 against a countdown of 30: it gains one life and
    // restarts at 1000 rather than 980.
    CPlayerMgr mgr = OnePlayer(c.countdown, 120, 2);
    mgr.IncScore(1, c.points);
    EXPECT_EQ(mgr.GetScore(1), 120 + c.points);
    EXPECT_EQ(mgr.GetNumLives(1), 2 + c.livesGained);
    EXPECT_EQ(mgr.players[0].pointsToExtraLife, c.countdownAfter);
}

INSTANTIATE_TEST_SUITE_P(Credits, ExtraLifeTest,
                         ::testing::Values(CreditCase{"ReachingExactlyZero", 1000, 1000, 1, 1000},
                                           CreditCase{"OvershootIsDropped", 30, 50, 1, 1000},
                                           CreditCase{"OneLifePerCredit", 1000, 2500, 1, 1000},
                                           CreditCase{"OneShort", 1000, 999, 0, 1},
                                           CreditCase{"LastPoint", 1, 1, 1, 1000},
                                           CreditCase{"NothingCredited", 650, 0, 0, 650}),
                         [](const ::testing::TestParamInfo<CreditCase>& param) {
                             return param.param.label;
                         });

TEST(PlayerMgr, LossesDoNotCountAgainstTheCountdown) {
    CPlayerMgr mgr = OnePlayer(1000, 40);
    // 40 - 100 leaves -60, so the score has no floor. The countdown stays at 1000, so the life
    // comes only with the 1000th credited point, taking the score to 940.
    mgr.DecScore(1, 100);
    EXPECT_EQ(mgr.GetScore(1), -60);
    EXPECT_EQ(mgr.GetNumLives(1), 3);
    EXPECT_EQ(mgr.players[0].pointsToExtraLife, 1000);
    mgr.IncScore(1, 999);
    EXPECT_EQ(mgr.GetNumLives(1), 3);
    mgr.IncScore(1, 1);
    EXPECT_EQ(mgr.GetNumLives(1), 4);
    EXPECT_EQ(mgr.GetScore(1), 940);
}

TEST(PlayerMgr, LivesHaveNoLowerBound) {
    CPlayerMgr mgr = OnePlayer(1000, 0, 1);
    mgr.DecLives(1, 1);
    EXPECT_EQ(mgr.GetNumLives(1), 0);
    mgr.DecLives(1, 1);
    EXPECT_EQ(mgr.GetNumLives(1), -1);
}

TEST(PlayerMgr, ResetAllRestoresScoreAndLivesButKeepsTheCountdown) {
    CPlayerMgr mgr = OnePlayer(650, 2350, 0);
    mgr.AddPlayer("Second");
    mgr.IncScore(2, 300);
    mgr.DecLives(2, 3);
    mgr.ResetAll();
    EXPECT_EQ(mgr.GetScore(1), 0);
    EXPECT_EQ(mgr.GetNumLives(1), 3);
    EXPECT_EQ(mgr.players[0].pointsToExtraLife, 650);
    EXPECT_EQ(mgr.GetScore(2), 0);
    EXPECT_EQ(mgr.GetNumLives(2), 3);
    // The second player started at FirstExtraLifePoints, and the 300 credited before the reset
    // took it down to 700. ResetAll leaves that 700 in place.
    EXPECT_EQ(mgr.players[1].pointsToExtraLife, 700);
    // The next game's first extra life comes after what the last one left.
    mgr.IncScore(1, 650);
    EXPECT_EQ(mgr.GetNumLives(1), 4);
}

}  // namespace
