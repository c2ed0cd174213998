#pragma once

namespace mojo {

// Every texture and drawing colour reaches the blender premultiplied, so both alpha modes blend
// (ONE, ONE_MINUS_SRC_ALPHA); weighting by source alpha once more would darken every
// half-transparent pixel.
enum class BlendMode : int {
    Opaque = 0,         // source replaces destination
    Alpha = 1,          // alpha: (ONE, ONE_MINUS_SRC_ALPHA)
    Premultiplied = 2,  // premultiplied alpha: (ONE, ONE_MINUS_SRC_ALPHA)
    Additive = 3,       // (ONE, ONE)
};

}  // namespace mojo
