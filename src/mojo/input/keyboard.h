#pragma once

#include <array>

#include "mojo/input/key.h"

namespace mojo {

// Key state fed from the event loop. A press stays pending per key until it is asked for;
// key repeats are not presses, and a second down without an up in between is not one either.
class KeyboardDevice {
public:
    bool IsDown(Key key) const;

    // True when the key went down since the last time this key was asked for; asking clears it.
    bool WasPressed(Key key, bool repeat = false);

    void OnKeyDown(int key, bool isRepeat);
    void OnKeyUp(int key);
    void Reset();

private:
    std::array<bool, KeyCount> down_{};
    std::array<bool, KeyCount> pressed_{};
    std::array<bool, KeyCount> repeated_{};
};

KeyboardDevice& SystemKeyboard();

}  // namespace mojo
