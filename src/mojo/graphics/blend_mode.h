#pragma once

namespace mojo {

enum class BlendMode : int {
    Opaque = 0,         // source replaces destination
    Alpha = 1,          // straight alpha: (SRC_ALPHA, ONE_MINUS_SRC_ALPHA)
    Premultiplied = 2,  // premultiplied alpha: (ONE, ONE_MINUS_SRC_ALPHA)
    Additive = 3,       // (ONE, ONE)
};

}  // namespace mojo
