#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/vec2.h"
#include "world/entity.h"
#include "world/spacecraft_data.h"

namespace mojo {
class Canvas;
class Image;
}  // namespace mojo

// A pool of entities. The game has two: ShipMgr (the player's ship, falling objects, enemy
// fighters, title-menu images; it knows the player's ship) and BulletMgr (every bullet). Dead
// entities stay in the list and are handed out again by Create; the list is emptied only by
// Clear. Every operation scans the list in index order, and that order decides the results.
class CEntityMgr {
public:
    using EntityList = std::vector<std::shared_ptr<Entity>>;

    // An empty pool with no player, carrying the 27-row spacecraft table.
    CEntityMgr();

    // --- the pool ---

    // Reuses the first dead entity in place or appends a new one; sets position, image, name
    // and a centred box of 80 % of the drawn size, and resets motion and combat fields.
    std::shared_ptr<Entity> Create(float x, float y, mojo::Image* image, const std::string& name);
    // The first dead entity in list order, or null.
    std::shared_ptr<Entity> FindDeadEntity() const;
    // Empties the list; `player` stays as it is, holding its ship.
    void Clear();
    // Every entity of that name, dead ones included, gets the position.
    void SetPosByName(const std::string& name, float x, float y);
    // The position of the last entity of that name, dead ones included; (0, 0) if none.
    core::Vec2 GetPosByName(const std::string& name) const;
    // The sideways move of the player's ship: left while x > 0, right while x < the window's
    // width, each tested before the step; only with keepInside set. Null does nothing.
    void MoveEntityByDir(const std::shared_ptr<Entity>& entity, float direction, float speed,
                         bool keepInside);
    // The name of the first entity, dead ones included, whose unscaled image rectangle holds
    // the point (edges included); the empty string if none.
    std::string CheckClickedAll(float x, float y) const;
    // Draws every live entity in list order at its table scale.
    void Render(mojo::Canvas& canvas) const;

    // --- the frame step and collisions ---

    // One frame: moves, spins, removes what left the field, tests against the player, fires.
    void Process();
    // The box test; false when either is null. Strict: boxes that share an edge miss.
    bool CheckCollision(const std::shared_ptr<Entity>& a, const std::shared_ptr<Entity>& b) const;
    // Every bullet against every entity of this pool; settles each hit.
    void CheckCollisions(const EntityList& bullets);

    // --- shooting ---

    // Fires one bullet from the shooter into BulletMgr once its weapon's fire delay, shortened
    // by the level, has passed. `weapon` is ignored: the shooter's weaponID decides.
    void ShootWeapon(const std::shared_ptr<Entity>& shooter, int weapon);

    // --- the spacecraft table ---

    // Appends one row; the 29 numbers fill the columns in the table's fixed mapping.
    void AddSpacecraftData(int id, const std::string& name, int p3, int p4, int p5, int p6, int p7,
                           int p8, int p9, int p10, int p11, int p12, int p13, int p14, int p15,
                           int p16, int p17, int p18, int p19, int p20, int p21, int p22, int p23,
                           int p24, int p25, int p26, int p27, int p28, int p29, int p30, int p31);

    EntityList entities;             // the pool, in creation order
    std::shared_ptr<Entity> player;  // the player's ship, or null; only ShipMgr has one
    int spacecraftCount = 0;
    std::vector<CEntitySpacecraftData> spacecraftTable;
};
