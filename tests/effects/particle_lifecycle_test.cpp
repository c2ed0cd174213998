/*
 * Checks how particle bursts age step by step, alone and under CParticleSysMgr. Process moves each
 * live particle and lowers its life, and a particle still counts as alive in the step its life
 * reaches zero. A burst's particles are emptied only once none counts, and the manager drops all
 * its bursts together only when none is active. GetNumActive reports the count from the last
 * Process, so it reads 0 before the first step and keeps its value across KillAll. Bursts built by
 * SquaresWithLives take no random draws; those from AddSystem are seeded first so their lives
 * repeat from run to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/random.h"
#include "effects/particle_sys_mgr.h"

namespace {

const core::Color kColor(1.0f, 1.0f, 1.0f, 1.0f);

// A square burst with particles of the given lives, made without drawing from the generator.
CParticleSystem SquaresWithLives(const std::vector<int>& lives) {
    CParticleSystem burst;
    burst.type = 1;
    for (const int life : lives) {
        // Every particle starts at (10, 20) moving by (1, 2) per step, so after one step a live
        // particle sits at (11, 22).
        burst.particles.emplace_back(10.0f, 20.0f, 1.0f, 2.0f, kColor, life, 1.0f);
    }
    burst.count = static_cast<int>(lives.size());
    return burst;
}

// Starts from 0, so an empty burst gives 0 and the lifetime loop runs no steps.
int LongestLife(const CParticleSystem& burst) {
    int longest = 0;
    for (const CParticle& p : burst.particles) longest = std::max(longest, p.life);
    return longest;
}

class BurstLifetimeTest : public ::testing::TestWithParam<int> {};

TEST_P(BurstLifetimeTest, ABurstIsActiveForItsLongestLifeAndDroppedOneStepLater) {
    core::SeedRandom(5);
    CParticleSysMgr mgr;
    mgr.AddSystem(GetParam(), 300.0f, 200.0f, nullptr);
    const int longest = LongestLife(mgr.systems[0]);
    // Nothing is counted before the first Process, even with particles just added.
    EXPECT_EQ(mgr.GetNumActive(), 0);
    for (int step = 1; step <= longest; ++step) {
        mgr.Process();
        ASSERT_EQ(mgr.GetNumActive(), 1) << "step " << step;
    }
    ASSERT_EQ(mgr.systems.size(), 1u);
    // The step after the longest life has reached zero finds no live particle and the burst is
    // dropped at once; e.g. a longest life of 4 stays active through steps 1 to 4 and is gone
    // after step 5.
    mgr.Process();
    EXPECT_EQ(mgr.GetNumActive(), 0);
    EXPECT_TRUE(mgr.systems.empty());
}

INSTANTIATE_TEST_SUITE_P(Types, BurstLifetimeTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return param.param == 1 ? "Squares" : "ImageCopies";
                         });

TEST(ParticleStep, AParticleCountsInTheStepThatEndsItsLifeAndIsLeftAloneAfter) {
    CParticleSystem burst = SquaresWithLives({1, 3});
    burst.Process();
    EXPECT_EQ(burst.GetNumAlive(), 2);
    // Particle 0 had life 1: this step brings it to 0 and moves it, yet it is still counted.
    EXPECT_EQ(burst.particles[0].life, 0);
    EXPECT_EQ(burst.particles[0].x, 11.0f);
    EXPECT_EQ(burst.particles[0].y, 22.0f);

    burst.Process();
    EXPECT_EQ(burst.GetNumAlive(), 1);
    EXPECT_EQ(burst.particles[0].x, 11.0f);  // no longer moves
    EXPECT_EQ(burst.particles[1].x, 12.0f);

    // Particle 1 (life 3) reaches 0 here and is still counted; the fourth step finds none alive
    // and empties the vector.
    burst.Process();
    EXPECT_EQ(burst.GetNumAlive(), 1);
    burst.Process();
    EXPECT_EQ(burst.GetNumAlive(), 0);
    EXPECT_TRUE(burst.particles.empty());
}

TEST(ParticleStep, AnImageCopyTurnsAndShrinksToItsLastDrawnScale) {
    core::SeedRandom(11);
    CParticleSysMgr mgr;
    mgr.AddSystem(2, 0.0f, 0.0f, nullptr);
    const CParticle start = mgr.systems[0].particles[0];
    const int life = start.life;
    const auto stepsMade = static_cast<float>(life - 1);
    for (int step = 1; step < life; ++step) mgr.Process();
    const CParticle& p = mgr.systems[0].particles[0];
    // Drawn for the last time now: still above zero.
    EXPECT_EQ(p.life, 1);
    // After life - 1 steps the scale is 2 / (life + 1), e.g. 0.2 for a life of 9 after 8 steps,
    // while rotation and position grow by spin and velocity once per step.
    EXPECT_NEAR(p.scale, 2.0 / (life + 1), 1e-5);
    EXPECT_GT(p.scale, 0.0f);
    EXPECT_NEAR(p.rotation, start.rotation + stepsMade * start.spin, 1e-2);
    EXPECT_NEAR(p.x, stepsMade * start.vx, 1e-3);
    EXPECT_NEAR(p.y, stepsMade * start.vy, 1e-3);
}

TEST(ParticleSysMgrStep, AFinishedBurstStaysUntilNoneIsActive) {
    CParticleSysMgr mgr;
    mgr.systems.push_back(SquaresWithLives({1}));
    mgr.systems.push_back(SquaresWithLives({3}));
    const std::vector<int> activeAfterStep = {2, 1, 1, 0};
    for (std::size_t step = 0; step < activeAfterStep.size(); ++step) {
        mgr.Process();
        // Burst 0 (life 1) counts only in step 1 and burst 1 (life 3) through step 3, giving 2, 1,
        // 1, 0; in steps 2 and 3 burst 0 is kept with no particles.
        EXPECT_EQ(mgr.GetNumActive(), activeAfterStep[step]) << "step " << step + 1;
        if (step == 1 || step == 2) {
            EXPECT_EQ(mgr.systems.size(), 2u);
            EXPECT_TRUE(mgr.systems[0].particles.empty());
        }
    }
    EXPECT_TRUE(mgr.systems.empty());
}

TEST(ParticleSysMgrStep, KillAllKeepsTheCountUntilTheNextStep) {
    core::SeedRandom(3);
    CParticleSysMgr mgr;
    mgr.AddSystem(1, 0.0f, 0.0f, nullptr);
    mgr.AddSystem(2, 0.0f, 0.0f, nullptr);
    mgr.Process();
    mgr.KillAll();
    // KillAll empties both bursts' particles but leaves the count of the last Process, 2, until
    // the next step recounts.
    EXPECT_EQ(mgr.GetNumActive(), 2);
    ASSERT_EQ(mgr.systems.size(), 2u);
    EXPECT_TRUE(mgr.systems[0].particles.empty());
    EXPECT_TRUE(mgr.systems[1].particles.empty());
    mgr.Process();
    EXPECT_EQ(mgr.GetNumActive(), 0);
    EXPECT_TRUE(mgr.systems.empty());
}

TEST(ParticleSysMgrStep, ABurstAddedAfterKillAllKeepsTheKilledOnesUntilNoneIsActive) {
    core::SeedRandom(3);
    CParticleSysMgr mgr;
    mgr.AddSystem(1, 0.0f, 0.0f, nullptr);
    mgr.KillAll();
    mgr.AddSystem(1, 0.0f, 0.0f, nullptr);
    mgr.Process();
    // Only the new burst counts, yet the killed one stays in the list beside it because a burst is
    // still active.
    EXPECT_EQ(mgr.GetNumActive(), 1);
    EXPECT_EQ(mgr.systems.size(), 2u);
}

TEST(ParticleSysMgrStep, ABurstOfAnUnknownTypeIsNeverActive) {
    core::SeedRandom(3);
    CParticleSysMgr mgr;
    // Types 0, 3 and -1 each still add a burst, with no particles, and the first step drops them.
    for (const int type : {0, 3, -1}) mgr.AddSystem(type, 0.0f, 0.0f, nullptr);
    ASSERT_EQ(mgr.systems.size(), 3u);
    for (const CParticleSystem& burst : mgr.systems) EXPECT_TRUE(burst.particles.empty());
    mgr.Process();
    EXPECT_EQ(mgr.GetNumActive(), 0);
    EXPECT_TRUE(mgr.systems.empty());
}

}  // namespace
