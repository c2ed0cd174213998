#include "world/bot_mgr.h"

#include <cmath>
#include <cstddef>

#include "assets/asset_globals.h"
#include "assets/image_measure.h"
#include "assets/image_mgr.h"
#include "assets/image_table.h"
#include "assets/sound_mgr.h"
#include "assets/sound_table.h"
#include "core/clock.h"
#include "core/random.h"
#include "effects/field.h"
#include "world/entity_mgr.h"
#include "world/spawn_kinds.h"
#include "world/weapon_type_mgr.h"
#include "world/world_globals.h"

namespace {

// A kind is the whole part of a draw from [1, kinds + 1): each kind alike, none past the end.
constexpr double kKindDrawEnd = static_cast<double>(NumSpawnKinds) + 1.0;

constexpr float kSpawnY = -50.0f;    // centres start above the top edge
constexpr float kFighterX = -50.0f;  // and the fighter's left of the left edge

// A tick lasts (11 - level) * 95 ms, computed as single-precision products.
float TickLength(int level) {
    return static_cast<float>(11 - level) * 0.095f * 1000.0f;
}

int TickCount(int milliseconds, int level) {
    return static_cast<int>(static_cast<float>(milliseconds) / TickLength(level));
}

}  // namespace

CBotMgr::CBotMgr() : lastSpawnTick(core::ElapsedMilliseconds() / 1000) {}

int CBotMgr::GetSpawnTick(int level) const {
    return TickCount(core::ElapsedMilliseconds(), level);
}

void CBotMgr::ResetSpawnClock(int level) {
    lastSpawnTick = GetSpawnTick(level);
}

void CBotMgr::SetBotDead(const std::shared_ptr<Entity>& e) {
    if (e) {
        bots.ReleaseFirstHolding(e);
    }
}

const CBot* CBotMgr::FindInactiveBot() const {
    return bots.FirstInactive();
}

void CBotMgr::Process(int level) {
    // Counted as the records change, not recounted: they pile up for the whole run.
    activeBots = static_cast<int>(bots.ActiveCount());

    if (TickCount(core::ElapsedMilliseconds(), level) - lastSpawnTick < spawnInterval) {
        return;
    }
    activeBots += 1;

    // The draws of one spawn, in order: x0, kind, speed, then spin and rotation for a falling
    // object or the height for the fighter (whose x0 goes unused).
    const double x0 = core::RandomBelow(static_cast<double>(FieldWidth()));
    lastSpawnTick = GetSpawnTick(level);
    const int kind = static_cast<int>(std::fabs(core::RandomRange(1.0, kKindDrawEnd)));
    const std::string key = SpawnKindKeys[static_cast<std::size_t>(kind - 1)];

    // Records are never linked to what they spawn, so none becomes inactive and each spawn
    // appends one.
    if (!bots.ReactivateFirstInactive()) {
        bots.emplace_back("Computer Bot", nullptr, 2);
    }

    mojo::Image* image = ImageMgr->GetImageByName(key);
    const std::shared_ptr<Entity> entity =
        ShipMgr->Create(static_cast<float>(x0), kSpawnY, image, key);
    entity->direction = 180.0f;
    entity->speed =
        static_cast<float>(core::RandomRange(0.5, static_cast<double>(level) * 0.75 + 4.0));

    if (key != FighterImageKey) {
        entity->spin = static_cast<float>(core::RandomRange(-0.25, 0.25));
        entity->rotation = static_cast<float>(core::RandomRange(0.0, 360.0));
        return;
    }

    // The enemy fighter crosses from the left, its rotation 180 as stored (radians).
    entity->rotation = 180.0f;
    entity->spin = 0.0f;
    entity->direction = 90.0f;
    entity->x = kFighterX;
    const float halfHeight = ImageHandleOf(image).y * ImageHeightOf(image);
    entity->y = static_cast<float>(
        core::RandomRange(static_cast<double>(halfHeight),
                          static_cast<double>(static_cast<float>(10 * level) + halfHeight)));
    entity->autoFire = true;
    entity->weaponID = FighterLaserWeaponId;
    entity->spawnTick = GetSpawnTick(level);
    // Whole seconds where shooting compares hundredths: the fighter fires on its first frame.
    entity->lastShotTime = core::ElapsedMilliseconds() / 1000;
    SoundMgr->StartSoundByName(FighterEngineSound, true);
}
