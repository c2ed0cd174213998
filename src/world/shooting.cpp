/*
 * Decides whether a shooter may fire and, if so, spawns its bullet. ShootWeapon takes the fire
 * delay of the shooter's weaponID from the weapon table, shortens it by the level and compares it
 * with the hundredths passed since the shooter's last shot. When enough time has passed, it
 * creates one bullet in BulletMgr. The bullet's look, direction, spin and speed depend on whether
 * the shooter belongs to the local player.
 */
#include "assets/asset_globals.h"
#include "assets/image_mgr.h"
#include "assets/image_table.h"
#include "assets/sound_mgr.h"
#include "assets/sound_table.h"
#include "core/clock.h"
#include "core/random.h"
#include "world/entity_mgr.h"
#include "world/weapon_type_mgr.h"
#include "world/world_globals.h"

namespace {

constexpr int kMinFireDelay = 10;     // hundredths of a second
constexpr int kDelayCutPerLevel = 3;  // hundredths of a second per level above 1
constexpr float kPlayerBulletSpeed = 8.0f;
constexpr float kEnemyBulletBaseSpeed = 6.0f;  // plus the level

int HundredthsNow() {
    return core::ElapsedMilliseconds() / 10;
}

}  // namespace

void CEntityMgr::ShootWeapon(const std::shared_ptr<Entity>& shooter, int /*weapon*/) {
    if (!shooter) {
        return;
    }
    int delay = WeaponTypeMgr->GetWeaponFireDelayByID(shooter->weaponID);
    // A delay of 60 at level 5 becomes 60 - 3 * 4 = 48. At level 18 it becomes 9 and is raised to
    // 10. At level 0 it grows by 3.
    delay -= kDelayCutPerLevel * (CurrentLevel - 1);
    if (delay < kMinFireDelay) {
        delay = kMinFireDelay;
    }
    if (HundredthsNow() - shooter->lastShotTime < delay) {
        return;
    }
    shooter->lastShotTime = HundredthsNow();

    // Bullets always go to the bullet pool, whichever pool is asked to shoot.
    if (shooter->owner == LocalPlayerId) {
        const std::shared_ptr<Entity> bullet = BulletMgr->Create(
            shooter->x, shooter->y, ImageMgr->GetImageByName(PlayerBulletImageKey), "playerBullet");
        // Direction 0 moves the bullet up the screen: the frame step subtracts its speed from y.
        bullet->direction = 0.0f;
        bullet->owner = shooter->owner;
        bullet->speed = kPlayerBulletSpeed;
        return;
    }

    const std::shared_ptr<Entity> bullet =
        BulletMgr->Create(shooter->x, shooter->y, ImageMgr->GetImageByName(FighterBulletImageKey),
                          "Ship3GreyFighter1Bullet");
    // Direction 180 moves the bullet down. The random spin is added to its rotation every frame.
    bullet->direction = 180.0f;
    bullet->rotation = static_cast<float>(core::RandomRange(0.0, 360.0));
    bullet->spin = static_cast<float>(core::RandomRange(-4.0, 5.0));
    // At level 3, for example, an enemy bullet travels 9 units per frame.
    bullet->speed = static_cast<float>(CurrentLevel) + kEnemyBulletBaseSpeed;
    bullet->owner = shooter->owner;
    SoundMgr->StartSoundByName(FighterShotSound, false);
}
