/*
 * Checks what one CheckCollisions call over the bullet pool does: a bullet and an entity hit when
 * their boxes overlap and their owners differ, and each hit kills both and sets off sounds, one
 * particle burst and points that depend on the entity's kind. The fixture adds helpers to stop
 * every sound channel, to list the sounds still playing, and to build an image that has no table
 * row. Each test places entities and bullets with the WorldTest helpers, runs the check once, then
 * reads dead flags, the player reference, the bursts, the playing sounds and the score.
 */
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "world/entity_mgr.h"
#include "world/world_fixture.h"

namespace {

class CollisionsTest : public WorldTest {
protected:
    // Silences every channel so a case sees only what it starts.
    static void SilenceAll() {
        for (CSound& row : SoundMgr->sounds) {
            row.channel->StopPlayback();
        }
    }

    // A set, so the comparison ignores the order of sound rows; only rows whose channel reports
    // IsPlaying are counted.
    static std::set<std::string> Playing() {
        std::set<std::string> names;
        for (const CSound& row : SoundMgr->sounds) {
            if (row.channel->IsPlaying()) {
                names.insert(row.name);
            }
        }
        return names;
    }

    // Opaque white 32 by 32 with the handle at the centre, so it is boxed about the entity's
    // position like a loaded image; its key matches no table row, so a kill scores 0.
    static std::unique_ptr<mojo::Image> UnlistedImage() {
        const std::vector<std::uint8_t> pixels(32 * 32 * 4, 255);
        std::unique_ptr<mojo::Image> image = mojo::Image::FromPixels(32, 32, pixels.data());
        image->SetHandle(core::Vec2(0.5f, 0.5f));
        return image;
    }
};

TEST_F(CollisionsTest, EachKindOfKillSetsOffItsSoundsBurstAndPoints) {
    const std::unique_ptr<mojo::Image> unlisted = UnlistedImage();
    struct Case {
        std::string key;
        mojo::Image* image;
        std::set<std::string> sounds;  // playing afterwards; "ship3" loops beforehand
        int burstType;
        int points;
    };
    // Only the fighter stops the "ship3" loop and adds "ship3Exp"; only windowsCircle plays
    // "windowsExp" instead of "asteroidExp". Type 2 bursts come only from asteroid1 and
    // meteoroid1.
    const std::vector<Case> cases = {
        {"Ship3GreyFighter1", Img("Ship3GreyFighter1"), {"ship3Exp", "asteroidExp"}, 1, 50},
        {"asteroid1", Img("asteroid1"), {"ship3", "asteroidExp"}, 2, 10},
        {"meteoroid1", Img("meteoroid1"), {"ship3", "asteroidExp"}, 2, 10},
        {"windowsCircle", Img("windowsCircle"), {"ship3", "windowsExp"}, 1, 5},
        {"vesta", Img("vesta"), {"ship3", "asteroidExp"}, 1, 5},
        {"bactVirusGrn", Img("bactVirusGrn"), {"ship3", "asteroidExp"}, 1, 15},
        {"unlisted", unlisted.get(), {"ship3", "asteroidExp"}, 1, 0},
    };
    for (const Case& c : cases) {
        SilenceAll();
        // The loop is started in every case, so the fighter case shows it being stopped and every
        // other case shows it left running.
        SoundMgr->StartSoundByName("ship3", true);
        // Cleared so that this case's single burst sits at index 0.
        ParticleSysMgr->systems.clear();
        const int scoreBefore = Score();
        const std::shared_ptr<Entity> object = ShipMgr->Create(300.0f, 200.0f, c.image, c.key);
        const std::shared_ptr<Entity> bullet = PlayerBullet(300.0f, 200.0f);

        ShipMgr->CheckCollisions(BulletMgr->entities);

        EXPECT_TRUE(object->dead) << c.key;
        EXPECT_TRUE(bullet->dead) << c.key;
        EXPECT_EQ(Playing(), c.sounds) << c.key;
        ASSERT_EQ(ParticleSysMgr->systems.size(), 1u) << c.key;
        const CParticleSystem& burst = ParticleSysMgr->systems[0];
        EXPECT_EQ(burst.type, c.burstType) << c.key;
        EXPECT_EQ(burst.x, 300.0f);
        EXPECT_EQ(burst.y, 200.0f);
        // A type 1 burst reuses the dead entity's own image; a type 2 burst uses one of the two
        // particle images.
        if (c.burstType == 1) {
            EXPECT_EQ(burst.image, c.image) << c.key;
        } else {
            EXPECT_TRUE(burst.image == Img("particle1") || burst.image == Img("particle2"));
        }
        EXPECT_EQ(Score(), scoreBefore + c.points) << c.key;
    }
}

TEST_F(CollisionsTest, TheRockBurstImageFollowsOneDrawMadeBeforeTheBurst) {
    std::set<mojo::Image*> seen;
    // Reseeding with the same seed just before the check repeats the draw that gave variant, so a
    // match shows that the burst image follows the first random draw of the hit. RandomRange(1, 3)
    // truncates to 1 or 2; across the twelve seeds both images must turn up.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        core::SeedRandom(seed);
        const int variant = static_cast<int>(core::RandomRange(1.0, 3.0));
        const std::shared_ptr<Entity> rock = Spawn("meteoroid1", 300.0f, 200.0f);
        PlayerBullet(300.0f, 200.0f);
        ParticleSysMgr->systems.clear();
        core::SeedRandom(seed);

        ShipMgr->CheckCollisions(BulletMgr->entities);

        ASSERT_EQ(ParticleSysMgr->systems.size(), 1u);
        mojo::Image* expected = Img(variant == 1 ? "particle1" : "particle2");
        EXPECT_EQ(ParticleSysMgr->systems[0].image, expected) << "seed " << seed;
        seen.insert(ParticleSysMgr->systems[0].image);
    }
    EXPECT_EQ(seen.size(), 2u);
}

// The player's ship dies to an enemy bullet: the player reference is cleared, only "asteroidExp"
// plays, the burst is type 1 with the ship's own image, and nothing is scored.
TEST_F(CollisionsTest, AnEnemyBulletKillsThePlayerShipWithoutPoints) {
    const std::shared_ptr<Entity> ship = PlacePlayer(400.0f, 550.0f);
    const std::shared_ptr<Entity> bullet = EnemyBullet(400.0f, 540.0f);

    ShipMgr->CheckCollisions(BulletMgr->entities);

    EXPECT_TRUE(ship->dead);
    EXPECT_TRUE(bullet->dead);
    EXPECT_EQ(ShipMgr->player, nullptr);
    EXPECT_EQ(Playing(), (std::set<std::string>{"asteroidExp"}));
    ASSERT_EQ(ParticleSysMgr->systems.size(), 1u);
    EXPECT_EQ(ParticleSysMgr->systems[0].type, 1);
    EXPECT_EQ(ParticleSysMgr->systems[0].image, Img("spaceship2"));
    EXPECT_EQ(ParticleSysMgr->systems[0].x, 400.0f);
    EXPECT_EQ(Score(), 0);
}

// A bullet lying on an entity with the same owner is skipped. Here the player's bullet sits on the
// player's ship and the fighter's bullet sits on a rock, so nothing dies, bursts or plays.
TEST_F(CollisionsTest, OwnersDecideThePairs) {
    const std::shared_ptr<Entity> ship = PlacePlayer(400.0f, 550.0f);
    const std::shared_ptr<Entity> rock = Spawn("vesta", 100.0f, 100.0f);
    const std::shared_ptr<Entity> ownBullet = PlayerBullet(400.0f, 550.0f);
    const std::shared_ptr<Entity> enemyBullet = EnemyBullet(100.0f, 100.0f);

    ShipMgr->CheckCollisions(BulletMgr->entities);

    for (const auto& entity : {ship, rock, ownBullet, enemyBullet}) {
        EXPECT_FALSE(entity->dead) << entity->name;
    }
    EXPECT_EQ(ShipMgr->player, ship);
    EXPECT_TRUE(ParticleSysMgr->systems.empty());
    EXPECT_TRUE(Playing().empty());
}

TEST_F(CollisionsTest, ABulletHitsOneEntityAndAnEntityTakesOneBullet) {
    // Bullets in order: a fighter's (same owner as the rock: skipped), then two of the
    // player's over the same rock. A third player bullet overlaps two rocks.
    const std::shared_ptr<Entity> rock = Spawn("vesta", 100.0f, 100.0f);
    const std::shared_ptr<Entity> near = Spawn("hVirus", 500.0f, 100.0f);
    const std::shared_ptr<Entity> far = Spawn("sccm", 510.0f, 100.0f);
    const std::shared_ptr<Entity> enemy = EnemyBullet(100.0f, 100.0f);
    const std::shared_ptr<Entity> first = PlayerBullet(100.0f, 100.0f);
    const std::shared_ptr<Entity> second = PlayerBullet(102.0f, 100.0f);
    const std::shared_ptr<Entity> across = PlayerBullet(505.0f, 100.0f);
    const std::shared_ptr<Entity> spent = PlayerBullet(510.0f, 100.0f);
    // A dead bullet is never checked, so far survives although spent lies over it.
    spent->dead = true;

    ShipMgr->CheckCollisions(BulletMgr->entities);

    EXPECT_TRUE(rock->dead);
    EXPECT_FALSE(enemy->dead);
    EXPECT_TRUE(first->dead);
    // The rock already died to first, so this bullet finds no live entity to hit.
    EXPECT_FALSE(second->dead);
    EXPECT_TRUE(across->dead);
    EXPECT_TRUE(near->dead);
    // across overlaps both near and far but takes only near, the earlier entry in the pool.
    EXPECT_FALSE(far->dead);
    EXPECT_EQ(ParticleSysMgr->systems.size(), 2u);
    // vesta scores 5 and hVirus 15.
    EXPECT_EQ(Score(), 5 + 15);
}

// With sound off, no kill sound starts and the running "ship3" loop is not stopped, but the burst
// and the 50 points still happen.
TEST_F(CollisionsTest, WithSoundOffAShotDownFighterMakesNoSoundButStillBurstsAndScores) {
    SoundMgr->StartSoundByName("ship3", true);
    SoundMgr->SetSoundOn(false);
    const std::shared_ptr<Entity> fighter = Spawn("Ship3GreyFighter1", 300.0f, 100.0f);
    PlayerBullet(300.0f, 100.0f);

    ShipMgr->CheckCollisions(BulletMgr->entities);

    EXPECT_TRUE(fighter->dead);
    EXPECT_EQ(Playing(), (std::set<std::string>{"ship3"}));
    EXPECT_EQ(ParticleSysMgr->systems.size(), 1u);
    EXPECT_EQ(Score(), 50);
}

TEST_F(CollisionsTest, EmptyListsChangeNothing) {
    const std::shared_ptr<Entity> rock = Spawn("vesta", 100.0f, 100.0f);
    // With an empty bullet list nothing is checked; after Clear the entity list is empty, and a
    // lone bullet hits nothing.
    ShipMgr->CheckCollisions({});
    EXPECT_FALSE(rock->dead);
    ShipMgr->Clear();
    const std::shared_ptr<Entity> bullet = PlayerBullet(100.0f, 100.0f);
    ShipMgr->CheckCollisions(BulletMgr->entities);
    EXPECT_FALSE(bullet->dead);
}

}  // namespace
