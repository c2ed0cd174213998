#pragma once

namespace mojo {

// Key values: the key code for keys that type a character (below 128), else the scan code plus
// 128.
enum class Key : int {
    Escape = 27,
    Space = 32,
    S = 115,
    F11 = 196,
    F12 = 197,
    Right = 207,
    Left = 208,
    Down = 209,
    Up = 210,
    LeftCtrl = 352,
    RightCtrl = 356,
};

constexpr int KeyCount = 128 + 512;

// The key value of an SDL key code and scan code.
constexpr int KeyFromSdl(int keycode, int scancode) {
    return keycode >= 0 && keycode < 128 ? keycode : scancode + 128;
}

enum class MouseButton : int { Left = 1, Middle = 2, Right = 3 };

}  // namespace mojo
