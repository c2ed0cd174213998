#pragma once

#include "core/vec2.h"
#include "mojo/graphics/image.h"

// An image that failed to load is handed out as null. Every user of an image measures it
// through these, so an absent image stands in as a square of AbsentImageSize with its handle at
// the centre: it is placed, boxed, hit and clicked like any other, and the entity pool draws it
// as a plain square. A missing picture thus never makes the start button or the ship unusable.

inline constexpr float AbsentImageSize = 64.0f;

inline float ImageWidthOf(const mojo::Image* image) {
    return image ? image->GetWidth() : AbsentImageSize;
}

inline float ImageHeightOf(const mojo::Image* image) {
    return image ? image->GetHeight() : AbsentImageSize;
}

inline core::Vec2 ImageHandleOf(const mojo::Image* image) {
    return image ? image->GetHandle() : core::Vec2{0.5f, 0.5f};
}
