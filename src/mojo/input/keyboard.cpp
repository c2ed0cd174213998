#include "mojo/input/keyboard.h"

namespace mojo {
namespace {

bool InRange(int key) {
    return key >= 0 && key < KeyCount;
}

}  // namespace

bool KeyboardDevice::IsDown(Key key) const {
    const int index = static_cast<int>(key);
    return InRange(index) && down_[index];
}

bool KeyboardDevice::WasPressed(Key key, bool repeat) {
    const int index = static_cast<int>(key);
    if (!InRange(index)) {
        return false;
    }
    const bool result = pressed_[index] || (repeat && repeated_[index]);
    pressed_[index] = false;
    repeated_[index] = false;
    return result;
}

void KeyboardDevice::OnKeyDown(int key, bool isRepeat) {
    if (!InRange(key)) {
        return;
    }
    // A down for a key that is already down (a repeat, or SDL sending the down again after a
    // fullscreen switch) is not a new press.
    if (isRepeat || down_[key]) {
        repeated_[key] = true;
    } else {
        pressed_[key] = true;
    }
    down_[key] = true;
}

void KeyboardDevice::OnKeyUp(int key) {
    if (InRange(key)) {
        down_[key] = false;
    }
}

void KeyboardDevice::Reset() {
    down_.fill(false);
    pressed_.fill(false);
    repeated_.fill(false);
}

KeyboardDevice& SystemKeyboard() {
    static KeyboardDevice keyboard;
    return keyboard;
}

}  // namespace mojo
