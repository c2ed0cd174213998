#pragma once

#include <array>

#include "mojo/input/key.h"

namespace mojo {

// Pointer position in window units and button presses that stay pending until asked for.
class MouseDevice {
public:
    int GetX() const { return x_; }
    int GetY() const { return y_; }

    // True when the button went down since the last time it was asked for; asking clears it.
    bool WasPressed(MouseButton button);
    bool WasPressed(int button) { return WasPressed(static_cast<MouseButton>(button)); }
    bool IsDown(MouseButton button) const;

    void OnMove(int x, int y);
    void OnButtonDown(int button, int x, int y);
    void OnButtonUp(int button, int x, int y);
    void Reset();

private:
    int x_ = 0;
    int y_ = 0;
    std::array<bool, 8> down_{};
    std::array<bool, 8> pressed_{};
};

MouseDevice& SystemMouse();

}  // namespace mojo
