#include <cstddef>
#include <vector>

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

// Strict: boxes that only share an edge do not overlap.
bool Overlap(const Box& a, const Box& b) {
    return a.right > b.left && b.right > a.left && a.bottom > b.top && b.bottom > a.top;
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
        SoundMgr->StartSoundByName(FighterExplodeSound, false);
    }
    if (key == AsteroidImageKey || key == MeteoroidImageKey) {
        SoundMgr->StartSoundByName(AsteroidExplodeSound, false);
        const int variant = static_cast<int>(core::RandomRange(1.0, 3.0));
        mojo::Image* particle =
            ImageMgr->GetImageByName(variant == 1 ? FirstParticleImageKey : SecondParticleImageKey);
        ParticleSysMgr->AddSystem(2, entity.x, entity.y, particle);
    } else if (key == WindowsCircleImageKey) {
        SoundMgr->StartSoundByName(WindowsExplodeSound, false);
        ParticleSysMgr->AddSystem(1, entity.x, entity.y, entity.image);
    } else {
        SoundMgr->StartSoundByName(AsteroidExplodeSound, false);
        ParticleSysMgr->AddSystem(1, entity.x, entity.y, entity.image);
    }
}

}  // namespace

bool CEntityMgr::CheckCollision(const std::shared_ptr<Entity>& a,
                                const std::shared_ptr<Entity>& b) const {
    if (!a || !b) {
        return false;
    }
    return Overlap(BoxOf(*a), BoxOf(*b));
}

void CEntityMgr::Process() {
    // Entities appended during the step (bullets fired into this pool) wait for the next one.
    // The list may reallocate meanwhile, so each entity is fetched by index; the entity itself
    // stays where it is, as the list still owns it.
    const std::size_t count = entities.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entity& entity = *entities[i];
        if (entity.dead) {
            continue;
        }
        MoveByDirection(entity);
        entity.rotation += entity.spin;

        if (&entity != player.get()) {
            if (IsOffField(entity)) {
                entity.dead = true;
                if (ImageMgr->GetNameByImage(entity.image) == FighterImageKey) {
                    SoundMgr->StopSoundByName(FighterEngineSound);
                }
                if (player) {
                    const int points = ImageMgr->GetPointsByImage(entity.image);
                    PlayerMgr->DecScore(LocalPlayerId,
                                        static_cast<int>(static_cast<float>(points) * 0.5f));
                }
            }
            if (!entity.dead && player && Overlap(BoxOf(entity), BoxOf(*player))) {
                ParticleSysMgr->AddSystem(1, player->x, player->y, player->image);
                player->dead = true;
                player.reset();
            }
        }

        // Also for an entity that just left the field: it still fires in this step. Held, as the
        // shot may land in this pool and move the list.
        if (entity.autoFire) {
            const std::shared_ptr<Entity> shooter = entities[i];
            ShootWeapon(shooter, 0);
        }
    }
}

void CEntityMgr::CheckCollisions(const EntityList& bullets) {
    // Settling a hit neither adds to a list nor moves or re-images an entity, so every box is
    // computed once per call; only dead flags change, and they are read from the entities as the
    // passes go. An entity that is hit is held before anything is set off.
    const std::size_t entityCount = entities.size();
    std::vector<Box> boxes;
    boxes.reserve(entityCount);
    for (const auto& entity : entities) {
        boxes.push_back(BoxOf(*entity));
    }

    const std::size_t bulletCount = bullets.size();
    for (std::size_t b = 0; b < bulletCount; ++b) {
        Entity& bullet = *bullets[b];
        if (bullet.dead) {
            continue;
        }
        const Box bulletBox = BoxOf(bullet);
        for (std::size_t i = 0; i < entityCount; ++i) {
            const Entity& candidate = *entities[i];
            if (!Overlap(bulletBox, boxes[i]) || bullet.owner == candidate.owner ||
                candidate.dead) {
                continue;
            }
            const std::shared_ptr<Entity> entity = entities[i];
            bullet.dead = true;
            entity->dead = true;
            BotMgr->SetBotDead(entity);
            Explode(*entity);
            if (bullet.owner == LocalPlayerId) {
                PlayerMgr->IncScore(LocalPlayerId, ImageMgr->GetPointsByImage(entity->image));
            }
            if (entity->owner == LocalPlayerId && player) {
                player->dead = true;
                player.reset();
            }
            break;  // one bullet, one hit
        }
    }
}
