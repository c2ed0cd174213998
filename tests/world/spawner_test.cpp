/*
 * Tests the spawner that CBotMgr::Process runs. Spawn ticks last (11 - level) * 95 ms, computed in
 * single precision, and a spawn is due once the current tick is two past lastSpawnTick. Each spawn
 * draws from the generator in a fixed order that ReferenceDraws repeats. A test seeds, predicts
 * the entity, then checks the next draw to prove no extra draw was taken. Each spawn also records
 * a bot, reusing the first inactive record or appending one, and SetBotDead frees the first record
 * linked to a given entity.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "world/bot_mgr.h"
#include "world/entity_mgr.h"
#include "world/spawn_draws.h"
#include "world/spawn_kinds.h"
#include "world/world_fixture.h"

namespace {

// The kinds in draw order, written out on purpose: the one place that pins the order, which
// decides what each seed spawns.
const std::vector<std::string> kKindKeys = {
    "meteoroid1",   "asteroid1", "vesta",         "hVirus",  "opensuseLg",
    "redHat",       "sccm",      "windowsCircle", "missle1", "Ship3GreyFighter1",
    "bactVirusGrn",
};

class SpawnerTest : public WorldTest {
protected:
    // Puts the clock where a spawn at `level` is due.
    static void ClockForSpawn(int level) {
        // With the stored tick at 0, the clock sits one millisecond into tick 2, so the two-tick
        // interval has passed. At level 4 that is 2 * 7 * 95 + 1 = 1331 ms, tick 2 of 665 ms
        // ticks.
        BotMgr->lastSpawnTick = 0;
        core::SetManualClock(2 * (11 - level) * 95 + 1);
    }
};

TEST_F(SpawnerTest, KindsKeepTheirDrawOrder) {
    EXPECT_EQ(std::vector<std::string>(std::begin(SpawnKindKeys), std::end(SpawnKindKeys)),
              kKindKeys);
}

TEST_F(SpawnerTest, StartsFromTheClocksWholeSeconds) {
    // 5432 ms holds 5 whole seconds. The constructor seeds lastSpawnTick from seconds, not from
    // level ticks.
    core::SetManualClock(5432);
    const CBotMgr spawner;
    EXPECT_EQ(spawner.lastSpawnTick, 5);
    EXPECT_EQ(spawner.spawnInterval, 2);
    EXPECT_TRUE(spawner.bots.empty());
    EXPECT_EQ(spawner.activeBots, 0);
}

TEST_F(SpawnerTest, TicksAreSinglePrecisionLevelLengths) {
    struct Case {
        int level;
        int milliseconds;
        int tick;
    };
    const std::vector<Case> cases = {
        {1, 949, 0},
        {1, 950, 1},
        {1, 1900, 2},
        {2, 1709, 1},
        {2, 1710, 2},
        {5, 570, 1},
        {8, 285, 1},
        {10, 95, 1},
        {10, 94, 0},
        {4, 7358224, 11065},  // 664.99994 ms ticks run
                              // ahead of 665 ms ones
        {9, 1000, 5},
    };
    for (const Case& c : cases) {
        core::SetManualClock(c.milliseconds);
        // Level 9 ticks are 2 * 95 = 190 ms, so 1000 ms gives tick 5; level 1's 950 ms ticks turn
        // over exactly at 950.
        EXPECT_EQ(BotMgr->GetSpawnTick(c.level), c.tick) << c.level << " at " << c.milliseconds;
    }
    core::SetManualClock(2000);
    // At level 3 ticks are 8 * 95 = 760 ms, and 2000 ms falls in tick 2.
    BotMgr->ResetSpawnClock(3);
    EXPECT_EQ(BotMgr->lastSpawnTick, 2);
}

TEST_F(SpawnerTest, SpawnsOnceEveryTwoTicks) {
    // Made at clock 0: the first spawn at level 1 comes at 1900 ms.
    core::SetManualClock(1899);
    BotMgr->Process(1);
    EXPECT_TRUE(ShipMgr->entities.empty());
    core::SetManualClock(1900);
    BotMgr->Process(1);
    EXPECT_EQ(ShipMgr->entities.size(), 1u);
    EXPECT_EQ(BotMgr->lastSpawnTick, 2);
    // Same clock as the spawn, so still tick 2 and no second spawn.
    BotMgr->Process(1);          // same tick
    core::SetManualClock(2849);  // tick 2 + 1
    BotMgr->Process(1);
    EXPECT_EQ(ShipMgr->entities.size(), 1u);
    // Two ticks past the stored 2, so the second object spawns here.
    core::SetManualClock(3800);  // tick 4
    BotMgr->Process(1);
    EXPECT_EQ(ShipMgr->entities.size(), 2u);
}

TEST_F(SpawnerTest, ALevelOtherThanTheStoredOnesComparesCountsOfDifferentLengths) {
    // Stored at level 10 (95 ms ticks): level 1 waits until its own count passes that one.
    core::SetManualClock(9500);
    BotMgr->ResetSpawnClock(10);  // 100
    core::SetManualClock(950 * 101);
    // Only 1 past the stored 100: the stored count is compared as a plain number, whatever level
    // stored it.
    BotMgr->Process(1);  // 101 at level 1
    EXPECT_TRUE(ShipMgr->entities.empty());
    core::SetManualClock(950 * 102);
    BotMgr->Process(1);
    EXPECT_EQ(ShipMgr->entities.size(), 1u);

    // Stored at level 1 (102): level 10 counts far ahead and spawns at once.
    core::SetManualClock(950 * 102 + 1);
    // 96901 ms is tick 1020 in 95 ms ticks, far past the stored 102.
    BotMgr->Process(10);
    EXPECT_EQ(ShipMgr->entities.size(), 2u);
}

TEST_F(SpawnerTest, AFallingObjectTakesFiveDrawsInOrder) {
    const int level = 4;
    const std::uint64_t seed = SeedFor(false, level);
    const SpawnDraws draws = ReferenceDraws(seed, level);
    ClockForSpawn(level);
    // Reseeded so Process takes the same draws ReferenceDraws just took.
    core::SeedRandom(seed);

    BotMgr->Process(level);

    ASSERT_EQ(ShipMgr->entities.size(), 1u);
    const Entity& object = *ShipMgr->entities[0];
    const std::string& key = kKindKeys[static_cast<std::size_t>(draws.kind - 1)];
    EXPECT_EQ(object.name, key);
    EXPECT_EQ(object.image, Img(key));
    EXPECT_EQ(object.x, static_cast<float>(draws.x0));
    // Falling objects enter at y -50 and head at 180 degrees, whatever was drawn.
    EXPECT_EQ(object.y, -50.0f);
    EXPECT_EQ(object.direction, 180.0f);
    EXPECT_EQ(object.speed, static_cast<float>(draws.speed));
    EXPECT_EQ(object.spin, static_cast<float>(draws.spin));
    EXPECT_EQ(object.rotation, static_cast<float>(draws.rotation));
    EXPECT_FALSE(object.autoFire);
    EXPECT_EQ(object.owner, 0);
    // The next draw matching the reference's after value shows the spawn took exactly x0, kind,
    // speed, spin and rotation.
    EXPECT_EQ(core::Rnd(), draws.after);
    EXPECT_FALSE(IsPlaying("ship3"));
}

TEST_F(SpawnerTest, TheFighterKeepsItsQuirks) {
    const int level = 3;
    const std::uint64_t seed = SeedFor(true, level);
    const SpawnDraws draws = ReferenceDraws(seed, level);
    ClockForSpawn(level);
    // At level 3 the clock is 2 * 8 * 95 + 1 = 1521 ms. It is kept so the fighter's shots can be
    // timed from it.
    const int clock = core::ElapsedMilliseconds();
    core::SeedRandom(seed);

    BotMgr->Process(level);

    ASSERT_EQ(ShipMgr->entities.size(), 1u);
    const Entity& fighter = *ShipMgr->entities[0];
    EXPECT_EQ(fighter.name, "Ship3GreyFighter1");
    EXPECT_EQ(fighter.x, -50.0f);  // x0 is drawn and dropped
    EXPECT_EQ(fighter.y, static_cast<float>(draws.height));
    EXPECT_EQ(fighter.direction, 90.0f);
    EXPECT_EQ(fighter.speed, static_cast<float>(draws.speed));
    EXPECT_EQ(fighter.rotation, 180.0f);
    EXPECT_EQ(fighter.spin, 0.0f);
    EXPECT_TRUE(fighter.autoFire);
    EXPECT_EQ(fighter.weaponID, 5);
    EXPECT_EQ(fighter.spawnTick, 2);
    EXPECT_EQ(fighter.lastShotTime, 1);   // seconds, where shots count hundredths
    EXPECT_EQ(core::Rnd(), draws.after);  // four draws only
    EXPECT_TRUE(IsPlaying("ship3"));
    EXPECT_TRUE(SoundRow("ship3").channel->IsLooping());

    // It fires on its first frame, then at its weapon's delay (54 hundredths at level 3).
    CurrentLevel = level;
    // lastShotTime 1, read as hundredths, is far behind the clock's 152 hundredths, so the first
    // Process fires at once and stores 152.
    ShipMgr->Process();
    EXPECT_EQ(BulletMgr->entities.size(), 1u);
    core::SetManualClock(clock + 530);
    // 1521 + 530 ms is hundredth 205, which is 53 after the shot at 152: one short of 54.
    ShipMgr->Process();
    EXPECT_EQ(BulletMgr->entities.size(), 1u);
    core::SetManualClock(clock + 540);
    // At 206 the 54-hundredth delay is met and the second bullet appears.
    ShipMgr->Process();
    EXPECT_EQ(BulletMgr->entities.size(), 2u);
}

TEST_F(SpawnerTest, EverySpawnAppendsOneUnlinkedRecord) {
    for (int n = 1; n <= 5; ++n) {
        // Level 1 spawns are due every two 950 ms ticks, so n * 1900 ms lands on ticks 2, 4, 6 and
        // so on, one spawn each.
        core::SetManualClock(n * 1900);
        BotMgr->Process(1);
        ASSERT_EQ(BotMgr->bots.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(BotMgr->activeBots, n);
    }
    for (const CBot& bot : BotMgr->bots) {
        EXPECT_EQ(bot.name, "Computer Bot");
        EXPECT_EQ(bot.kind, 2);
        // The spawner links no entity to the record, so its weak pointer is empty from the start.
        EXPECT_TRUE(bot.entity.expired());
        EXPECT_FALSE(bot.inactive);
    }
    EXPECT_EQ(BotMgr->FindInactiveBot(), nullptr);

    // A bullet kill reports the entity; no record holds it, so nothing changes.
    ShipMgr->entities[0]->x = 300.0f;
    ShipMgr->entities[0]->y = 300.0f;
    PlayerBullet(300.0f, 300.0f);
    // The kill marks the ship dead but, with no record linked to it, leaves every record active.
    ShipMgr->CheckCollisions(BulletMgr->entities);
    EXPECT_TRUE(ShipMgr->entities[0]->dead);
    for (const CBot& bot : BotMgr->bots) {
        EXPECT_FALSE(bot.inactive);
    }
}

TEST_F(SpawnerTest, SetBotDeadReleasesTheFirstRecordHoldingTheEntity) {
    const std::shared_ptr<Entity> held = Spawn("vesta", 100.0f, 100.0f);
    BotMgr->bots.emplace_back("Computer Bot", nullptr, 2);
    BotMgr->bots.emplace_back("Computer Bot", held, 2);
    BotMgr->bots.emplace_back("Computer Bot", held, 2);

    // An entity that no record holds releases nothing.
    BotMgr->SetBotDead(Spawn("vesta", 0.0f, 0.0f));
    EXPECT_EQ(BotMgr->FindInactiveBot(), nullptr);

    // Only bots[1], the first record holding held, is freed and its link cleared. bots[2] still
    // holds the same entity and stays active.
    BotMgr->SetBotDead(held);
    EXPECT_FALSE(BotMgr->bots[0].inactive);
    EXPECT_TRUE(BotMgr->bots[1].inactive);
    EXPECT_TRUE(BotMgr->bots[1].entity.expired());
    EXPECT_FALSE(BotMgr->bots[2].inactive);
    EXPECT_EQ(BotMgr->FindInactiveBot(), &BotMgr->bots[1]);

    core::SetManualClock(0);
    BotMgr->Process(1);  // recounts only
    EXPECT_EQ(BotMgr->activeBots, 2);
}

TEST_F(SpawnerTest, TheActiveCountFollowsTheRecordsThroughReleaseAndReuse) {
    // Records are linked here by hand, as the spawner never does, so that some become inactive
    // and a spawn takes one back.
    const std::shared_ptr<Entity> held = Spawn("vesta", 100.0f, 100.0f);
    int clock = 0;
    const auto spawn = [&clock] {
        clock += 1900;
        core::SetManualClock(clock);
        BotMgr->Process(1);
    };
    const auto recount = [] { BotMgr->Process(1); };  // the same tick: no spawn
    const auto link = [&held] { BotMgr->bots.emplace_back("Computer Bot", held, 2); };
    const auto release = [&held] { BotMgr->SetBotDead(held); };
    struct Step {
        const char* what;
        std::function<void()> run;
        std::size_t records;
        int active;  // after a Process that follows the step
    };
    // Traced: two spawns append two records and two links make four. A release frees the third
    // record, and a spawn takes it back instead of appending. Two releases free the fourth record;
    // the second finds nothing still linked. The next spawn reuses the fourth, the one after
    // appends a fifth, and a sixth linked record is freed at once.
    const std::vector<Step> steps = {
        {"two spawns", [&] { spawn(), spawn(); }, 2, 2},
        {"two linked records", [&] { link(), link(); }, 4, 4},
        {"the first linked one released", release, 4, 3},
        {"a spawn takes it back", spawn, 4, 4},
        {"the second released, then nothing holds the entity", [&] { release(), release(); }, 4, 3},
        {"a spawn takes that one back", spawn, 4, 4},
        {"then appends", spawn, 5, 5},
        {"a linked record made after all were released, then released", [&] { link(), release(); },
         6, 5},
    };
    for (const Step& step : steps) {
        step.run();
        recount();
        SCOPED_TRACE(step.what);
        ASSERT_EQ(BotMgr->bots.size(), step.records);
        // Counts the records here directly, so activeBots and FindInactiveBot are each checked
        // against the list itself.
        int activeInList = 0;
        const CBot* firstInactive = nullptr;
        for (const CBot& bot : BotMgr->bots) {
            activeInList += bot.inactive ? 0 : 1;
            if (bot.inactive && !firstInactive) {
                firstInactive = &bot;
            }
        }
        EXPECT_EQ(activeInList, step.active);
        EXPECT_EQ(BotMgr->activeBots, step.active);
        EXPECT_EQ(BotMgr->FindInactiveBot(), firstInactive);
    }
}

}  // namespace
