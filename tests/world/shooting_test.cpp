/*
 * Exercises ShootWeapon on the shared world fixture's pools: when a shot may leave, given the
 * shooter's lastShotTime, the clock and the level, and what bullet it makes. The clock is set by
 * hand in milliseconds while shot times count whole hundredths, so the Fires helper multiplies by
 * ten. Random draws are checked by seeding, taking the expected draws, then reseeding, so a test
 * sees exactly which draws a shot consumed. Player and enemy shots differ in bullet, draws and
 * sound, and a shot that comes too early changes nothing observable.
 */
#include <memory>
#include <string>
#include <vector>

#include "world/entity_mgr.h"
#include "world/world_fixture.h"

namespace {

class ShootingTest : public WorldTest {
protected:
    static std::shared_ptr<Entity> Shooter(int owner, int weaponID) {
        std::shared_ptr<Entity> shooter = Spawn("Ship3GreyFighter1", 250.0f, 120.0f);
        shooter->owner = owner;
        shooter->weaponID = weaponID;
        return shooter;
    }

    // Whether a shot leaves with the clock at `hundredths` after a last shot at `last`.
    static bool Fires(const std::shared_ptr<Entity>& shooter, int last, int hundredths) {
        // A shot is seen only as growth of the bullet pool, so Fires counts appends and not the
        // reuse of a dead slot.
        const std::size_t before = BulletMgr->entities.size();
        shooter->lastShotTime = last;
        // ShootWeapon reads the clock in hundredths, so hundredths * 10 ms lands exactly on that
        // hundredth.
        core::SetManualClock(hundredths * 10);
        ShipMgr->ShootWeapon(shooter, 0);
        return BulletMgr->entities.size() > before;
    }

    struct ExpectedBullet {
        std::string name;
        std::string imageKey;
        float x, y, direction, speed, rotation, spin;
        int owner;
    };

    // The one bullet in the pool, field by field.
    static void ExpectTheBullet(const ExpectedBullet& expected) {
        ASSERT_EQ(BulletMgr->entities.size(), 1u);
        const Entity& bullet = *BulletMgr->entities[0];
        EXPECT_EQ(bullet.name, expected.name);
        EXPECT_EQ(bullet.image, Img(expected.imageKey));
        EXPECT_EQ(bullet.x, expected.x);
        EXPECT_EQ(bullet.y, expected.y);
        EXPECT_EQ(bullet.direction, expected.direction);
        EXPECT_EQ(bullet.speed, expected.speed);
        EXPECT_EQ(bullet.rotation, expected.rotation);
        EXPECT_EQ(bullet.spin, expected.spin);
        EXPECT_EQ(bullet.owner, expected.owner);
    }
};

TEST_F(ShootingTest, FireDelayShortensByThreePerLevelDownToTen) {
    const std::vector<int> laser = {40, 37, 34, 31, 28, 25, 22, 19, 16, 13};
    const std::vector<int> fighterLaser = {60, 57, 54, 51, 48, 45, 42, 39, 36, 33};
    struct Weapon {
        int id;
        std::vector<int> delays;
    };
    const std::vector<Weapon> weapons = {
        {4, laser},
        {5, fighterLaser},
        {1, std::vector<int>(10, 10)},   // "Fists": 0 is raised to the floor
        {42, std::vector<int>(10, 10)},  // no row: the lookup's 10
    };
    for (const Weapon& weapon : weapons) {
        const std::shared_ptr<Entity> shooter = Shooter(LocalPlayerId, weapon.id);
        for (int level = 1; level <= 10; ++level) {
            CurrentLevel = level;
            // One hundredth short must not fire and must leave lastShotTime at 5000. Exactly the
            // delay must fire and store the new time, which pins the test as elapsed >= delay.
            const int delay = weapon.delays[static_cast<std::size_t>(level - 1)];
            EXPECT_FALSE(Fires(shooter, 5000, 5000 + delay - 1)) << weapon.id << " L" << level;
            EXPECT_EQ(shooter->lastShotTime, 5000);
            EXPECT_TRUE(Fires(shooter, 5000, 5000 + delay)) << weapon.id << " L" << level;
            EXPECT_EQ(shooter->lastShotTime, 5000 + delay);
        }
    }
}

TEST_F(ShootingTest, TimeIsCountedInWholeHundredths) {
    const std::shared_ptr<Entity> shooter = Shooter(LocalPlayerId, 4);
    shooter->lastShotTime = 100;
    core::SetManualClock(1399);  // 139 hundredths: 39 since the last shot
    ShipMgr->ShootWeapon(shooter, 0);
    EXPECT_TRUE(BulletMgr->entities.empty());
    // 1409 ms truncates to 140 hundredths, exactly 40 after the last shot, so this time the laser
    // fires and stores the truncated 140.
    core::SetManualClock(1409);
    ShipMgr->ShootWeapon(shooter, 0);
    EXPECT_EQ(BulletMgr->entities.size(), 1u);
    EXPECT_EQ(shooter->lastShotTime, 140);
}

TEST_F(ShootingTest, TheFirstTryOfAFreshEntityFiresOnceTheClockReachesTheDelay) {
    const std::shared_ptr<Entity> shooter = Shooter(LocalPlayerId, 4);
    ASSERT_EQ(shooter->lastShotTime, 0);
    // A fresh entity's lastShotTime of 0 counts as a shot at hundredth 0, so the first shot waits
    // for the clock itself to reach the 40-hundredth delay.
    EXPECT_FALSE(Fires(shooter, 0, 39));
    EXPECT_TRUE(Fires(shooter, 0, 40));
}

TEST_F(ShootingTest, APlayerShotMakesAnUprightBulletWithoutDrawOrSound) {
    CurrentLevel = 7;
    core::SetManualClock(10000);
    const std::shared_ptr<Entity> ship = PlacePlayer(321.0f, 550.0f);
    // Seeding, drawing and reseeding captures the draw that should come next if the shot takes
    // none. The check after the shot then proves the player path draws nothing.
    core::SeedRandom(3);
    const double nextDraw = core::RandomRange(0.0, 1.0);
    core::SeedRandom(3);

    ShipMgr->ShootWeapon(ship, 0);

    ExpectTheBullet(
        {"playerBullet", "bullet4", 321.0f, 550.0f, 0.0f, 8.0f, 0.0f, 0.0f, LocalPlayerId});
    EXPECT_EQ(core::RandomRange(0.0, 1.0), nextDraw);
    for (const CSound& row : SoundMgr->sounds) {
        EXPECT_FALSE(row.channel->IsPlaying()) << row.name;
    }
}

TEST_F(ShootingTest, AnEnemyShotDrawsRotationThenSpinAndSoundsTheShot) {
    for (const bool soundOn : {true, false}) {
        // Stopped first so the final check sees only this round's shot, as the loop runs once with
        // sound on and once with it off.
        SoundRow("ship3shoot").channel->StopPlayback();
        SoundMgr->SetSoundOn(soundOn);
        CurrentLevel = 3;
        core::SetManualClock(10000);
        // Any shooter not owned by the local player fires the enemy bullet, whatever its weapon.
        const std::shared_ptr<Entity> fighter = Shooter(2, 4);
        core::SeedRandom(11);
        // Rotation then spin, in that order, are the two draws an enemy shot takes; the nextDraw
        // check confirms there is no third.
        const float rotation = static_cast<float>(core::RandomRange(0.0, 360.0));
        const float spin = static_cast<float>(core::RandomRange(-4.0, 5.0));
        const double nextDraw = core::RandomRange(0.0, 1.0);
        core::SeedRandom(11);
        BulletMgr->Clear();

        ShipMgr->ShootWeapon(fighter, 0);

        ExpectTheBullet({"Ship3GreyFighter1Bullet", "Bullet5", 250.0f, 120.0f, 180.0f, 9.0f,
                         rotation, spin, 2});
        EXPECT_EQ(core::RandomRange(0.0, 1.0), nextDraw);
        EXPECT_EQ(IsPlaying("ship3shoot"), soundOn);
        fighter->dead = true;
    }
}

TEST_F(ShootingTest, ATooEarlyCallChangesNothing) {
    core::SetManualClock(10000);
    // Owner 0 takes the enemy path, which would draw and sound. Weapon 5 waits at least 33
    // hundredths at any level, more than the 10 that have passed.
    const std::shared_ptr<Entity> fighter = Shooter(0, 5);
    fighter->lastShotTime = 990;  // 10 hundredths ago
    core::SeedRandom(5);
    const double nextDraw = core::RandomRange(0.0, 1.0);
    core::SeedRandom(5);

    ShipMgr->ShootWeapon(fighter, 0);

    EXPECT_TRUE(BulletMgr->entities.empty());
    EXPECT_EQ(fighter->lastShotTime, 990);
    EXPECT_EQ(core::RandomRange(0.0, 1.0), nextDraw);
    EXPECT_FALSE(IsPlaying("ship3shoot"));
}

TEST_F(ShootingTest, BulletsGoToTheBulletPoolWhateverPoolOrWeaponArgument) {
    core::SetManualClock(10000);
    const std::shared_ptr<Entity> ship = PlacePlayer(300.0f, 550.0f);
    // The second argument is 7, yet the bullet still lands in BulletMgr, and ShipMgr holds only
    // the ship.
    ShipMgr->ShootWeapon(ship, 7);
    EXPECT_EQ(BulletMgr->entities.size(), 1u);
    EXPECT_EQ(ShipMgr->entities.size(), 1u);

    // Called on the bullet pool, for a dead shooter, into a dead bullet's slot.
    BulletMgr->entities[0]->dead = true;
    ship->dead = true;
    core::SetManualClock(20000);
    // Called through BulletMgr for a dead ship, the shot still goes into BulletMgr and takes the
    // dead bullet's slot, so the size stays 1. 20000 ms is far past any delay after the first shot
    // at 10000.
    BulletMgr->ShootWeapon(ship, 0);
    ASSERT_EQ(BulletMgr->entities.size(), 1u);
    EXPECT_FALSE(BulletMgr->entities[0]->dead);
    EXPECT_EQ(BulletMgr->entities[0]->name, "playerBullet");
}

}  // namespace
