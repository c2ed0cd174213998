/*
 * Builds entities and eases them; each EaseToward covers 1/easeDivisor of the remaining gap.
 */
#include "world/entity.h"

Entity::Entity(float startX, float startY, mojo::Image* startImage)
    : image(startImage), x(startX), y(startY) {}

void Entity::EaseToward(float targetX, float targetY) {
    x = x + (targetX - x) / easeDivisor;
    y = y + (targetY - y) / easeDivisor;
}
