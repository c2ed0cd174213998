/*
 * A plain pair of float coordinates, compared member by member.
 */
#pragma once

namespace core {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    friend constexpr bool operator==(const Vec2&, const Vec2&) = default;
};

}  // namespace core
