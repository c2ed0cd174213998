#pragma once

#include <string>

namespace mojo {
class Image;
}

// One sprite of play: the player's ship, a falling object, an enemy fighter, a bullet or a
// title-menu image. Entities are shared (std::shared_ptr): the pool's list, the ship pool's
// player reference and any caller that kept one may hold it. The spare fields of the original
// record carry no behaviour and are left out.
class Entity {
public:
    // Every other field starts at its default: no motion, no name, not dead.
    Entity(float startX, float startY, mojo::Image* startImage);

    // Moves a part of the way toward the point, x first, then y.
    void EaseToward(float targetX, float targetY);

    mojo::Image* image = nullptr;  // observed; the image registry owns it. Null when absent.
    float x = 0.0f;                // centre of the drawn image (its handle)
    float y = 0.0f;
    float speed = 0.0f;      // pixels per frame along `direction`
    float spin = 0.0f;       // added to `rotation` every frame
    float rotation = 0.0f;   // radians, handed to drawing unchanged
    float direction = 0.0f;  // 0 up, 90 right, 180 down, 270 left; any other value stays put
    float boxWidth = 0.0f;   // collision box, set by CEntityMgr::Create
    float boxHeight = 0.0f;
    float boxOffsetX = 0.0f;  // from the drawn image's left edge to the box's
    float boxOffsetY = 0.0f;  // from the drawn image's top edge to the box's
    bool dead = false;        // not moved, tested or drawn; the slot Create hands out again
    int lastShotTime = 0;     // hundredths of a second of the clock
    int spawnTick = 0;        // written for an enemy fighter; nothing reads it
    bool autoFire = false;    // fires whenever its weapon's delay has passed, every frame
    int weaponID = 0;         // row of the weapon table
    int owner = 0;            // the owning player's id, or 0
    std::string name;         // the image key, or the bullet's name
    float easeDivisor = 12.0f;
};

// Kept for the shape of the game; every bullet is a plain Entity in the bullet pool.
class Bullet : public Entity {
public:
    using Entity::Entity;
};
