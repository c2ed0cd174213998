#include <cstddef>

#include "assets/asset_globals.h"
#include "assets/image_measure.h"
#include "assets/image_mgr.h"
#include "assets/image_table.h"
#include "assets/sound_mgr.h"
#include "assets/sound_table.h"
#include "core/random.h"
#include "effects/effect_globals.h"
#include "effects/field.h"
#include "effects/particle_sys_mgr.h"
#include "world/bot_mgr.h"
#include "world/entity_mgr.h"
#include "world/player_mgr.h"
#include "world/world_globals.h"

namespace {

struct Box {
    float left;
    float top;
    float right;
    float bottom;
};

// The box in 32-bit floats from the entity's current image and table scale.
Box BoxOf(const Entity& entity) {
    const core::Vec2 handle = ImageHandleOf(entity.image);
    const float scale = ImageMgr->GetScaleByImage(entity.image);
    const float left = entity.x - handle.x * ImageWidthOf(entity.image) * scale + entity.boxOffsetX;
    const float top = entity.y - handle.y * ImageHeightOf(entity.image) * scale + entity.boxOffsetY;
    return Box{left, top, left + entity.boxWidth, top + entity.boxHeight};
}

void MoveByDirection(Entity& entity) {
    if (entity.direction == 0.0f) {
        entity.y -= entity.speed;
    } else if (entity.direction == 90.0f) {
        entity.x += entity.speed;
    } else if (entity.direction == 180.0f) {
        entity.y += entity.speed;
    } else if (entity.direction == 270.0f) {
        entity.x -= entity.speed;
    }
}

// The margins are the full unscaled image size, whatever the drawing scale; the field is asked
// for anew each time.
bool IsOffField(const Entity& entity) {
    const float width = ImageWidthOf(entity.image);
    const float height = ImageHeightOf(entity.image);
    const float fieldWidth = static_cast<float>(FieldWidth());
    const float fieldHeight = static_cast<float>(FieldHeight());
    return entity.x < -width || entity.x > fieldWidth + width || entity.y < -height ||
           entity.y > fieldHeight + height;
}

// Explosion sound and burst for an entity shot down, chosen by its image key.
void Explode(const Entity& entity) {
    const std::string key = ImageMgr->GetNameByImage(entity.image);
    if (key == FighterImageKey) {
        SoundMgr->StopSoundByName(FighterEngineSound);
        SoundMgr->StartSoundByName("ship3Exp", false);
    }
    if (key == "asteroid1" || key == "meteoroid1") {
        SoundMgr->StartSoundByName("asteroidExp", false);
        const int variant = static_cast<int>(core::RandomRange(1.0, 3.0));
        mojo::Image* particle = ImageMgr->GetImageByName(variant == 1 ? "particle1" : "particle2");
        ParticleSysMgr->AddSystem(2, entity.x, entity.y, particle);
    } else if (key == "windowsCircle") {
        SoundMgr->StartSoundByName("windowsExp", false);
        ParticleSysMgr->AddSystem(1, entity.x, entity.y, entity.image);
    } else {
        SoundMgr->StartSoundByName("asteroidExp", false);
        ParticleSysMgr->AddSystem(1, entity.x, entity.y, entity.image);
    }
}

}  // namespace

bool CEntityMgr::CheckCollision(const std::shared_ptr<Entity>& a,
                                const std::shared_ptr<Entity>& b) const {
    if (!a || !b) {
        return false;
    }
    const Box boxA = BoxOf(*a);
    const Box boxB = BoxOf(*b);
    return boxA.right > boxB.left && boxB.right > boxA.left && boxA.bottom > boxB.top &&
           boxB.bottom > boxA.top;
}

void CEntityMgr::Process() {
    // Entities appended during the step (bullets fired into this pool) wait for the next one.
    // The list may reallocate meanwhile, so each entity is fetched by index and held.
    const std::size_t count = entities.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Entity> entity = entities[i];
        if (entity->dead) {
            continue;
        }
        MoveByDirection(*entity);
        entity->rotation += entity->spin;

        if (entity != player) {
            if (IsOffField(*entity)) {
                entity->dead = true;
                if (ImageMgr->GetNameByImage(entity->image) == FighterImageKey) {
                    SoundMgr->StopSoundByName(FighterEngineSound);
                }
                if (player) {
                    const int points = ImageMgr->GetPointsByImage(entity->image);
                    PlayerMgr->DecScore(LocalPlayerId,
                                        static_cast<int>(static_cast<float>(points) * 0.5f));
                }
            }
            if (!entity->dead && player && CheckCollision(entity, player)) {
                ParticleSysMgr->AddSystem(1, player->x, player->y, player->image);
                player->dead = true;
                player.reset();
            }
        }

        // Also for an entity that just left the field: it still fires in this step.
        if (entity->autoFire) {
            ShootWeapon(entity, 0);
        }
    }
}

void CEntityMgr::CheckCollisions(const EntityList& bullets) {
    // Nothing here adds to either list, so the entries are read in place; an entity that is
    // hit is held before anything is set off.
    const std::size_t bulletCount = bullets.size();
    for (std::size_t b = 0; b < bulletCount; ++b) {
        const std::shared_ptr<Entity> bullet = bullets[b];
        const std::size_t entityCount = entities.size();
        for (std::size_t i = 0; i < entityCount && !bullet->dead; ++i) {
            const std::shared_ptr<Entity>& candidate = entities[i];
            if (bullet->owner == candidate->owner || candidate->dead ||
                !CheckCollision(bullet, candidate)) {
                continue;
            }
            const std::shared_ptr<Entity> entity = candidate;
            bullet->dead = true;
            entity->dead = true;
            BotMgr->SetBotDead(entity);
            Explode(*entity);
            if (bullet->owner == LocalPlayerId) {
                PlayerMgr->IncScore(LocalPlayerId, ImageMgr->GetPointsByImage(entity->image));
            }
            if (entity->owner == LocalPlayerId && player) {
                player->dead = true;
                player.reset();
            }
        }
    }
}
