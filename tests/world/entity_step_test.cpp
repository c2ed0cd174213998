/*
 * Checks one Process step of an entity pool. Each live entity moves by its speed along one of four
 * exact directions and adds its spin to its rotation. An entity is removed once it lies strictly
 * beyond the field by its unscaled image size, costing half its points, truncated, while a player
 * exists. An entity touching the player's ship bursts that ship, and auto-fire shoots after the
 * entity has moved. The ExpectBounds helper is shared by the bound tests; other tests run one or
 * two steps and read positions, dead flags, bursts, bullets, score and sounds.
 */
#include <memory>
#include <string>
#include <vector>

#include "world/entity_mgr.h"
#include "world/world_fixture.h"

namespace {

using EntityStepTest = WorldTest;

TEST_F(EntityStepTest, MovesOnlyAlongTheFourExactDirectionsAndSpinsWithoutWrapping) {
    struct Case {
        float direction;
        float dx;
        float dy;
    };
    // 0 is up, so y falls. 45, 360 and -90 move nothing: only those four exact values count, with
    // no wrapping of the angle.
    const std::vector<Case> cases = {
        {0.0f, 0.0f, -2.5f}, {90.0f, 2.5f, 0.0f},  {180.0f, 0.0f, 2.5f}, {270.0f, -2.5f, 0.0f},
        {45.0f, 0.0f, 0.0f}, {360.0f, 0.0f, 0.0f}, {-90.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<Entity> object = Spawn("vesta", 400.0f, 300.0f);
        object->direction = c.direction;
        object->speed = 2.5f;
        object->rotation = 6.25f;
        object->spin = 0.5f;
        ShipMgr->Process();
        EXPECT_EQ(object->x, 400.0f + c.dx) << c.direction;
        EXPECT_EQ(object->y, 300.0f + c.dy) << c.direction;
        // 6.25 + 0.5 = 6.75, which is past 2π yet is not wrapped.
        EXPECT_EQ(object->rotation, 6.75f) << c.direction;
        object->dead = true;
        ShipMgr->Process();  // a dead entity neither moves nor spins
        EXPECT_EQ(object->y, 300.0f + c.dy);
        EXPECT_EQ(object->rotation, 6.75f);
    }
}

// killed is whether a single Process removes an entity placed at x, y.
struct BoundCase {
    const char* key;
    float x;
    float y;
    bool killed;
};

// Margins are the unscaled image size: windowsCircle 64 by 64 at scale 1, vesta 128 by 128 at
// scale 0.5 (out of view long before it is removed).
void ExpectBounds(const std::vector<BoundCase>& cases) {
    for (const BoundCase& c : cases) {
        const std::shared_ptr<Entity> object =
            ShipMgr->Create(c.x, c.y, ImageMgr->GetImageByName(c.key), c.key);
        ShipMgr->Process();
        EXPECT_EQ(object->dead, c.killed) << c.key << " at " << c.x << ", " << c.y;
        // Marked dead so that the next case's Create reuses this slot.
        object->dead = true;
    }
}

TEST_F(EntityStepTest, LeavesTheFieldOnlyStrictlyBeyondTheUnscaledImageSize) {
    // 864 and 664 are the 800 by 600 field plus the 64 margin. vesta's margin is its unscaled 128,
    // so it survives at -100; missle1's margin is 64 across but 128 down.
    ExpectBounds({
        {"windowsCircle", -64.0f, 300.0f, false},
        {"windowsCircle", -64.5f, 300.0f, true},
        {"windowsCircle", 864.0f, 300.0f, false},
        {"windowsCircle", 864.5f, 300.0f, true},
        {"windowsCircle", 400.0f, -64.0f, false},
        {"windowsCircle", 400.0f, -64.5f, true},
        {"windowsCircle", 400.0f, 664.0f, false},
        {"windowsCircle", 400.0f, 664.5f, true},
        {"vesta", -100.0f, 300.0f, false},
        {"vesta", -128.5f, 300.0f, true},
        {"vesta", 400.0f, 728.0f, false},
        {"missle1", 400.0f, -100.0f, false},  // 64 wide, 128 high
        {"missle1", -65.0f, 300.0f, true},
    });
}

using SmallFieldStepTest = SmallFieldTest;

TEST_F(SmallFieldStepTest, BoundsFollowTheWindowsSize) {
    ExpectBounds({
        {"windowsCircle", 464.0f, 150.0f, false},
        {"windowsCircle", 464.5f, 150.0f, true},
        {"windowsCircle", 200.0f, 364.0f, false},
        {"windowsCircle", 200.0f, 364.5f, true},
    });
}

TEST_F(EntityStepTest, LeavingTheFieldCostsHalfThePointsTruncatedWhileThePlayerLives) {
    PlacePlayer(400.0f, 550.0f);
    // The score starts at 3, so each case's charge shows on top of the one before.
    PlayerMgr->IncScore(LocalPlayerId, 3);
    const std::unique_ptr<mojo::Image> unlisted = [] {
        const std::vector<std::uint8_t> pixels(16 * 16 * 4, 255);
        std::unique_ptr<mojo::Image> image = mojo::Image::FromPixels(16, 16, pixels.data());
        image->SetHandle(core::Vec2(0.5f, 0.5f));
        return image;
    }();
    struct Case {
        std::string key;
        mojo::Image* image;
        int scoreAfter;
    };
    const std::vector<Case> cases = {
        {"asteroid1", Img("asteroid1"), -2},                   // 10 -> 5: 3 becomes -2
        {"vesta", Img("vesta"), -4},                           // 5 -> 2
        {"hVirus", Img("hVirus"), -11},                        // 15 -> 7
        {"missle1", Img("missle1"), -21},                      // 20 -> 10
        {"Ship3GreyFighter1", Img("Ship3GreyFighter1"), -46},  // 50 -> 25
        {"unlisted", unlisted.get(), -46},                     // no row: 0 points
    };
    for (const Case& c : cases) {
        // -500 lies beyond the margin of every one of these images, so one Process removes each of
        // them.
        const std::shared_ptr<Entity> object = ShipMgr->Create(-500.0f, 300.0f, c.image, c.key);
        ShipMgr->Process();
        EXPECT_TRUE(object->dead) << c.key;
        EXPECT_EQ(Score(), c.scoreAfter) << c.key;
    }
    // Removals never touch the player's ship.
    EXPECT_FALSE(ShipMgr->player->dead);
    EXPECT_TRUE(ParticleSysMgr->systems.empty());  // leaving makes no burst
    EXPECT_FALSE(IsPlaying("asteroidExp"));
}

TEST_F(EntityStepTest, AFighterLeavingTheFieldStopsTheEngineLoopAndIsChargedOnlyWithAPlayer) {
    for (const bool withPlayer : {true, false}) {
        // The second pass runs with no player, so that removal charges nothing.
        ShipMgr->player = withPlayer ? PlacePlayer(400.0f, 550.0f) : nullptr;
        const int scoreBefore = Score();
        SoundMgr->StartSoundByName("ship3", true);
        const std::shared_ptr<Entity> fighter = Spawn("Ship3GreyFighter1", 929.0f, 100.0f);
        fighter->direction = 90.0f;
        fighter->speed = 0.5f;
        ShipMgr->Process();
        EXPECT_TRUE(fighter->dead);
        // The engine loop stops whether or not a player exists.
        EXPECT_FALSE(IsPlaying("ship3")) << withPlayer;
        EXPECT_EQ(Score(), scoreBefore - (withPlayer ? 25 : 0));
    }
}

// With sound off, the fighter is still removed, but the running "ship3" loop is not stopped.
TEST_F(EntityStepTest, WithSoundOffALeavingFighterLeavesTheEngineLoopPlaying) {
    SoundMgr->StartSoundByName("ship3", true);
    SoundMgr->SetSoundOn(false);
    const std::shared_ptr<Entity> fighter = Spawn("Ship3GreyFighter1", -200.0f, 100.0f);
    ShipMgr->Process();
    EXPECT_TRUE(fighter->dead);
    EXPECT_TRUE(IsPlaying("ship3"));
}

TEST_F(EntityStepTest, TheFirstObjectTouchingThePlayerBurstsTheShipAndFliesOn) {
    const std::shared_ptr<Entity> ship = PlacePlayer(400.0f, 550.0f);
    const std::shared_ptr<Entity> first = Spawn("vesta", 410.0f, 540.0f);
    first->direction = 180.0f;
    first->speed = 2.0f;
    const std::shared_ptr<Entity> second = Spawn("hVirus", 390.0f, 545.0f);
    const std::shared_ptr<Entity> leaving = Spawn("asteroid1", 400.0f, 800.0f);

    // first is the earlier entity touching the ship: it bursts the ship and clears the player
    // reference.
    ShipMgr->Process();

    ASSERT_EQ(ParticleSysMgr->systems.size(), 1u);
    const CParticleSystem& burst = ParticleSysMgr->systems[0];
    EXPECT_EQ(burst.type, 1);
    EXPECT_EQ(burst.x, 400.0f);
    EXPECT_EQ(burst.y, 550.0f);
    EXPECT_EQ(burst.image, Img("spaceship2"));
    EXPECT_TRUE(ship->dead);
    EXPECT_EQ(ShipMgr->player, nullptr);
    EXPECT_FALSE(first->dead);
    // The object that hit the player is not killed and keeps moving: 540 + 2 = 542.
    EXPECT_EQ(first->y, 542.0f);
    // second also overlaps the ship but is visited after the player is gone, so it is not tested.
    EXPECT_FALSE(second->dead);
    // Visited after the player was lost: leaving costs nothing.
    EXPECT_TRUE(leaving->dead);
    EXPECT_EQ(Score(), 0);
    EXPECT_FALSE(IsPlaying("asteroidExp"));
    EXPECT_FALSE(IsPlaying("playerExplode"));

    // With no player reference, no entity is tested against a ship.
    ShipMgr->Process();  // no player, no further burst
    EXPECT_EQ(ParticleSysMgr->systems.size(), 1u);
}

TEST_F(EntityStepTest, ThePlayerTestUsesThePlayerReferenceEvenAfterClear) {
    const std::shared_ptr<Entity> ship = PlacePlayer(400.0f, 300.0f);
    ship->speed = 5.0f;
    ShipMgr->Clear();
    Spawn("startGame", 400.0f, 300.0f);

    // The ship is out of every list but is still ShipMgr->player, so startGame at the same place
    // bursts it.
    ShipMgr->Process();

    EXPECT_EQ(ship->y, 300.0f);  // in no list: not moved
    EXPECT_TRUE(ship->dead);
    EXPECT_EQ(ShipMgr->player, nullptr);
    EXPECT_EQ(ParticleSysMgr->systems.size(), 1u);
}

TEST_F(EntityStepTest, AnObjectRemovedOffTheFieldIsNotTestedAgainstThePlayer) {
    // The player's ship is never removed for leaving the field.
    const std::shared_ptr<Entity> ship = PlacePlayer(-200.0f, 300.0f);
    const std::shared_ptr<Entity> object = Spawn("windowsCircle", -200.0f, 300.0f);
    ShipMgr->Process();
    EXPECT_TRUE(object->dead);
    EXPECT_FALSE(ship->dead);
    EXPECT_EQ(ShipMgr->player, ship);
    EXPECT_TRUE(ParticleSysMgr->systems.empty());
    EXPECT_EQ(Score(), -2);
}

TEST_F(EntityStepTest, AutoFireReachesThePlayerAndAFighterRemovedInTheSameStep) {
    core::SetManualClock(10000);
    // A clock of 10000 puts every weapon's delay in the past, so each auto-firing entity shoots on
    // this step.
    const std::shared_ptr<Entity> ship = PlacePlayer(400.0f, 550.0f);
    ship->autoFire = true;
    const std::shared_ptr<Entity> fighter = Spawn("Ship3GreyFighter1", 929.0f, 100.0f);
    fighter->direction = 90.0f;
    fighter->speed = 1.0f;
    fighter->autoFire = true;
    fighter->weaponID = 5;
    const std::shared_ptr<Entity> resting = Spawn("Ship3GreyFighter1", 300.0f, 100.0f);
    resting->autoFire = true;
    // A dead entity does not fire even with autoFire set.
    resting->dead = true;

    ShipMgr->Process();

    EXPECT_TRUE(fighter->dead);
    // The player's shot comes first because the ship was placed first. The fighter moves from 929
    // to 930, fires, and is removed in the same step.
    ASSERT_EQ(BulletMgr->entities.size(), 2u);
    EXPECT_EQ(BulletMgr->entities[0]->name, "playerBullet");
    EXPECT_EQ(BulletMgr->entities[1]->name, "Ship3GreyFighter1Bullet");
    EXPECT_EQ(BulletMgr->entities[1]->x, 930.0f);  // fired after its move
}

TEST_F(EntityStepTest, EntitiesAppendedDuringAStepWaitForTheNextOne) {
    // Forty shooters in one pool fire into that same pool: the list reallocates while the step
    // runs, and the new bullets are first moved by the next step.
    core::SetManualClock(10000);
    std::vector<std::shared_ptr<Entity>> shooters;
    // Each shooter sits in the bullet pool itself, so its shots are appended to the list that
    // Process is walking through.
    for (int i = 0; i < 40; ++i) {
        std::shared_ptr<Entity> shooter =
            BulletMgr->Create(static_cast<float>(10 + 15 * i), 200.0f, Img("Bullet5"), "shooter");
        shooter->autoFire = true;
        shooter->weaponID = 5;
        shooters.push_back(shooter);
    }

    BulletMgr->Process();

    // Each new bullet starts at its shooter's x and at y 200, not yet moved in the step that
    // created it.
    ASSERT_EQ(BulletMgr->entities.size(), 80u);
    for (int i = 0; i < 40; ++i) {
        const Entity& bullet = *BulletMgr->entities[static_cast<std::size_t>(40 + i)];
        EXPECT_EQ(bullet.name, "Ship3GreyFighter1Bullet");
        EXPECT_EQ(bullet.x, shooters[static_cast<std::size_t>(i)]->x);
        EXPECT_EQ(bullet.y, 200.0f);
    }

    // The clock has not moved, so no shooter fires again and the length stays at 80; the new
    // bullets fall to 200 + 7.
    BulletMgr->Process();  // the shooters wait out their delay; the bullets fall at 7

    EXPECT_EQ(BulletMgr->entities.size(), 80u);
    EXPECT_EQ(BulletMgr->entities[40]->y, 207.0f);
    EXPECT_EQ(BulletMgr->entities[79]->y, 207.0f);
}

TEST_F(EntityStepTest, TheBurstAtThePlayerDrawsBeforeTheShotOfTheSameEntity) {
    core::SetManualClock(10000);
    // The reference burst consumes exactly the random draws that a type 1 burst at the ship makes;
    // the next two draws then give the rotation and spin a shot should get.
    CParticleSysMgr reference;
    core::SeedRandom(7);
    reference.AddSystem(1, 400.0f, 550.0f, Img("spaceship2"));
    const float rotation = static_cast<float>(core::RandomRange(0.0, 360.0));
    const float spin = static_cast<float>(core::RandomRange(-4.0, 5.0));

    PlacePlayer(400.0f, 550.0f);
    const std::shared_ptr<Entity> fighter = Spawn("Ship3GreyFighter1", 400.0f, 550.0f);
    fighter->autoFire = true;
    fighter->weaponID = 5;
    core::SeedRandom(7);
    // The fighter touches the player here, so in Process the burst draws first and the shot
    // second; the equal count, rotation and spin show that order.
    ShipMgr->Process();

    ASSERT_EQ(ParticleSysMgr->systems.size(), 1u);
    EXPECT_EQ(ParticleSysMgr->systems[0].count, reference.systems[0].count);
    ASSERT_EQ(BulletMgr->entities.size(), 1u);
    EXPECT_EQ(BulletMgr->entities[0]->rotation, rotation);
    EXPECT_EQ(BulletMgr->entities[0]->spin, spin);
}

}  // namespace
