#pragma once

#include "core/vec2.h"
#include "mojo/graphics/image.h"

// An image that failed to load is handed out as null. Every user of an image measures it
// through these, so an absent image counts as 0 by 0 with its handle at the centre: it is
// placed like any other, never drawn (the canvas leaves a null image out), never collides and
// is never clicked.

inline float ImageWidthOf(const mojo::Image* image) {
    return image ? image->GetWidth() : 0.0f;
}

inline float ImageHeightOf(const mojo::Image* image) {
    return image ? image->GetHeight() : 0.0f;
}

inline core::Vec2 ImageHandleOf(const mojo::Image* image) {
    return image ? image->GetHandle() : core::Vec2{0.5f, 0.5f};
}
