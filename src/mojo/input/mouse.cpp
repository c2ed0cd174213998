/*
 * Tracks the pointer position and eight button slots, fed by the On handlers from the event loop.
 * WasPressed consumes a pending press, so each down answers only one query.
 */
#include "mojo/input/mouse.h"

namespace mojo {
namespace {

template <typename Array>
bool InRange(const Array& buttons, int button) {
    // Rejects negatives and indexes of 8 or more, so an unknown button is ignored instead of
    // indexed.
    return button >= 0 && static_cast<std::size_t>(button) < buttons.size();
}

}  // namespace

bool MouseDevice::WasPressed(MouseButton button) {
    const int index = static_cast<int>(button);
    if (!InRange(pressed_, index)) {
        return false;
    }
    const bool result = pressed_[index];
    pressed_[index] = false;
    return result;
}

bool MouseDevice::IsDown(MouseButton button) const {
    const int index = static_cast<int>(button);
    return InRange(down_, index) && down_[index];
}

void MouseDevice::OnMove(int x, int y) {
    x_ = x;
    y_ = y;
}

void MouseDevice::OnButtonDown(int button, int x, int y) {
    // The position updates even when the button is out of range.
    OnMove(x, y);
    if (!InRange(down_, button)) {
        return;
    }
    // As for keys, a second down without an up in between is not a new press.
    if (!down_[button]) {
        pressed_[button] = true;
    }
    down_[button] = true;
}

void MouseDevice::OnButtonUp(int button, int x, int y) {
    OnMove(x, y);
    if (InRange(down_, button)) {
        down_[button] = false;
    }
}

void MouseDevice::Reset() {
    x_ = 0;
    y_ = 0;
    down_.fill(false);
    pressed_.fill(false);
}

MouseDevice& SystemMouse() {
    static MouseDevice mouse;
    return mouse;
}

}  // namespace mojo
