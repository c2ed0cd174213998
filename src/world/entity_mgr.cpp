#include "world/entity_mgr.h"

#include "assets/asset_globals.h"
#include "assets/image_measure.h"
#include "assets/image_mgr.h"
#include "effects/field.h"
#include "mojo/graphics/canvas.h"

namespace {

// An entity whose image failed to load shows as a plain grey square of the stand-in size, so
// that it can still be seen, clicked and dodged.
void DrawStandIn(mojo::Canvas& canvas, const Entity& entity, float scale) {
    const float size = AbsentImageSize * scale;
    const core::Color previous = canvas.GetColor();
    canvas.SetColor(core::Color(0.5f, 0.5f, 0.5f, 1.0f));
    canvas.DrawFilledRect(entity.x - size * 0.5f, entity.y - size * 0.5f, size, size);
    canvas.SetColor(previous);
}

}  // namespace

// The constructor, which adds the spacecraft table, lives beside that table in
// spacecraft_data.cpp; the frame step in entity_step.cpp, shooting in shooting.cpp.

std::shared_ptr<Entity> CEntityMgr::Create(float x, float y, mojo::Image* image,
                                           const std::string& name) {
    std::shared_ptr<Entity> entity = FindDeadEntity();
    if (entity) {
        // Reused where it stands, so it keeps its place in the step and drawing order.
        entity->x = x;
        entity->image = image;
        entity->y = y;
    } else {
        entity = std::make_shared<Entity>(x, y, image);
        entities.push_back(entity);
    }

    entity->name = name;
    const float scale = ImageMgr->GetScaleByImage(image);
    const float drawnWidth = ImageWidthOf(image) * scale;
    const float drawnHeight = ImageHeightOf(image) * scale;
    entity->boxWidth = drawnWidth * 0.8f;
    entity->boxHeight = drawnHeight * 0.8f;
    entity->boxOffsetX = (drawnWidth - entity->boxWidth) * 0.5f;
    entity->boxOffsetY = (drawnHeight - entity->boxHeight) * 0.5f;

    entity->autoFire = false;
    entity->lastShotTime = 0;
    entity->spawnTick = 0;
    entity->weaponID = 0;
    entity->dead = false;
    entity->owner = 0;
    entity->spin = 0.0f;
    entity->speed = 0.0f;
    entity->direction = 0.0f;
    entity->rotation = 0.0f;
    return entity;
}

std::shared_ptr<Entity> CEntityMgr::FindDeadEntity() const {
    for (const auto& entity : entities) {
        if (entity->dead) {
            return entity;
        }
    }
    return nullptr;
}

void CEntityMgr::Clear() {
    entities.clear();
}

void CEntityMgr::SetPosByName(const std::string& name, float x, float y) {
    for (const auto& entity : entities) {
        if (entity->name == name) {
            entity->x = x;
            entity->y = y;
        }
    }
}

core::Vec2 CEntityMgr::GetPosByName(const std::string& name) const {
    core::Vec2 position;
    for (const auto& entity : entities) {
        if (entity->name == name) {
            position = core::Vec2{entity->x, entity->y};
        }
    }
    return position;
}

void CEntityMgr::MoveEntityByDir(const std::shared_ptr<Entity>& entity, float direction,
                                 float speed, bool keepInside) {
    if (!entity || !keepInside) {
        return;
    }
    // The bound is tested before the step, so the entity may end one step beyond the edge.
    if (direction == 270.0f) {
        if (entity->x > 0.0f) {
            entity->x -= speed;
        }
    } else if (direction == 90.0f) {
        if (static_cast<float>(FieldWidth()) > entity->x) {
            entity->x += speed;
        }
    }
}

std::string CEntityMgr::CheckClickedAll(float x, float y) const {
    for (const auto& entity : entities) {
        const core::Vec2 handle = ImageHandleOf(entity->image);
        const float width = ImageWidthOf(entity->image);
        const float height = ImageHeightOf(entity->image);
        // The unscaled image rectangle about its handle, every edge included.
        const float left = entity->x - handle.x * width;
        const float top = entity->y - handle.y * height;
        if (left <= x && x <= left + width && top <= y && y <= top + height) {
            return entity->name;
        }
    }
    return std::string();
}

void CEntityMgr::Render(mojo::Canvas& canvas) const {
    for (const auto& entity : entities) {
        if (entity->dead) {
            continue;
        }
        const float scale = ImageMgr->GetScaleByImage(entity->image);
        if (entity->image) {
            canvas.DrawImageTransformed(entity->image, entity->x, entity->y, entity->rotation,
                                        scale, scale);
        } else {
            DrawStandIn(canvas, *entity, scale);
        }
    }
}
