/*
 * Tests how SDL key events become key values and how a KeyboardDevice turns raw int downs and ups
 * into held state and pending presses. OnKeyDown and OnKeyUp take plain ints, so out-of-range
 * values must be dropped. IsDown reports whether a key is held now. WasPressed returns a pending
 * press once and then clears it. SystemKeyboard is one shared device, so a test that uses it
 * resets it first.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "mojo/input/key.h"
#include "mojo/input/keyboard.h"

namespace {

using mojo::Key;
using mojo::KeyboardDevice;

// The device's event methods take ints, the same kind of value KeyFromSdl returns, so tests feed
// it the Key's underlying value.
int Value(Key key) {
    return static_cast<int>(key);
}

// Each case checks that KeyFromSdl, given an SDL keycode and its scan code, gives the value of the
// matching Key.
TEST(KeyValues, FollowSdlKeyCodesBelow128AndScanCodesPlus128Above) {
    struct Case {
        SDL_Keycode keycode;
        SDL_Scancode scancode;
        Key key;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, Key::Space},
        {SDLK_s, SDL_SCANCODE_S, Key::S},
        {SDLK_F11, SDL_SCANCODE_F11, Key::F11},
        {SDLK_F12, SDL_SCANCODE_F12, Key::F12},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, Key::Right},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, Key::Left},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, Key::Down},
        {SDLK_UP, SDL_SCANCODE_UP, Key::Up},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, Key::LeftCtrl},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, Key::RightCtrl},
    };
    for (const Case& c : cases) {
        // SDL_GetKeyName labels a failing case with the key's readable name instead of a bare
        // number.
        EXPECT_EQ(mojo::KeyFromSdl(c.keycode, c.scancode), Value(c.key))
            << SDL_GetKeyName(c.keycode);
    }
    // Every scan code has a place.
    EXPECT_LE(SDL_NUM_SCANCODES + 128, mojo::KeyCount);
}

TEST(Keyboard, PressStaysPendingUntilAskedThenClears) {
    KeyboardDevice keyboard;
    EXPECT_FALSE(keyboard.WasPressed(Key::Escape));
    // Down and up both arrive before any query, as when a quick tap falls between two frames.
    keyboard.OnKeyDown(Value(Key::Escape), false);
    keyboard.OnKeyUp(Value(Key::Escape));
    // Released before anyone asked: the press is still there, once.
    EXPECT_FALSE(keyboard.IsDown(Key::Escape));
    EXPECT_TRUE(keyboard.WasPressed(Key::Escape));
    // The first query consumed the press, so asking again finds nothing.
    EXPECT_FALSE(keyboard.WasPressed(Key::Escape));
}

TEST(Keyboard, PressesArePerKey) {
    KeyboardDevice keyboard;
    keyboard.OnKeyDown(Value(Key::F12), false);
    keyboard.OnKeyDown(Value(Key::S), false);
    // F11 never went down, so the presses of the other keys must not show up under it.
    EXPECT_FALSE(keyboard.WasPressed(Key::F11));
    EXPECT_TRUE(keyboard.WasPressed(Key::S));
    EXPECT_TRUE(keyboard.WasPressed(Key::F12));
    // S was consumed two lines up, while F12's press was read on its own.
    EXPECT_FALSE(keyboard.WasPressed(Key::S));
}

TEST(Keyboard, RepeatsAndSecondDownsAreNoPresses) {
    struct Case {
        const char* name;
        bool secondIsRepeat;
    };
    // A repeat flag and a plain down on a held key must both give no new press.
    for (const Case c : {Case{"repeat", true}, Case{"down again without up", false}}) {
        KeyboardDevice keyboard;
        keyboard.OnKeyDown(Value(Key::F11), false);
        EXPECT_TRUE(keyboard.WasPressed(Key::F11)) << c.name;
        keyboard.OnKeyDown(Value(Key::F11), c.secondIsRepeat);
        // The key is still held from the first down, so this second down adds no pending press.
        EXPECT_FALSE(keyboard.WasPressed(Key::F11)) << c.name;
        EXPECT_TRUE(keyboard.IsDown(Key::F11)) << c.name;
        // After an up, the next down is a press again.
        keyboard.OnKeyUp(Value(Key::F11));
        keyboard.OnKeyDown(Value(Key::F11), false);
        EXPECT_TRUE(keyboard.WasPressed(Key::F11)) << c.name;
    }
}

TEST(Keyboard, AskingWithRepeatCountsRepeatsToo) {
    KeyboardDevice keyboard;
    keyboard.OnKeyDown(Value(Key::Left), false);
    EXPECT_TRUE(keyboard.WasPressed(Key::Left));
    // With the repeat argument set, a repeat down counts as a press; the first press was already
    // consumed, so the true result comes from the repeat alone.
    keyboard.OnKeyDown(Value(Key::Left), true);
    EXPECT_TRUE(keyboard.WasPressed(Key::Left, true));
    EXPECT_FALSE(keyboard.WasPressed(Key::Left, true));
}

TEST(Keyboard, IsDownFollowsDownAndUp) {
    KeyboardDevice keyboard;
    keyboard.OnKeyDown(Value(Key::LeftCtrl), false);
    EXPECT_TRUE(keyboard.IsDown(Key::LeftCtrl));
    EXPECT_FALSE(keyboard.IsDown(Key::RightCtrl));
    // Asking for the press does not release the key.
    keyboard.WasPressed(Key::LeftCtrl);
    EXPECT_TRUE(keyboard.IsDown(Key::LeftCtrl));
    keyboard.OnKeyUp(Value(Key::LeftCtrl));
    EXPECT_FALSE(keyboard.IsDown(Key::LeftCtrl));
}

TEST(Keyboard, ResetForgetsHeldKeysAndPendingPresses) {
    KeyboardDevice keyboard;
    keyboard.OnKeyDown(Value(Key::Right), false);
    keyboard.Reset();
    EXPECT_FALSE(keyboard.IsDown(Key::Right));
    EXPECT_FALSE(keyboard.WasPressed(Key::Right));
}

TEST(Keyboard, OutOfRangeValuesAreIgnored) {
    KeyboardDevice keyboard;
    // Covers negatives, exactly KeyCount (one past the last valid value) and a very large value.
    for (int value : {-1, -1000, mojo::KeyCount, mojo::KeyCount + 1, 1 << 30}) {
        keyboard.OnKeyDown(value, false);
        keyboard.OnKeyUp(value);
        // The Key casts carry the same out-of-range numbers, so the query side must reject them
        // too.
        EXPECT_FALSE(keyboard.IsDown(static_cast<Key>(value))) << value;
        EXPECT_FALSE(keyboard.WasPressed(static_cast<Key>(value))) << value;
    }
    // The highest valid value works.
    keyboard.OnKeyDown(mojo::KeyCount - 1, false);
    EXPECT_TRUE(keyboard.WasPressed(static_cast<Key>(mojo::KeyCount - 1)));
}

TEST(Keyboard, SystemKeyboardIsOneDevice) {
    mojo::SystemKeyboard().Reset();  // what earlier tests in this process left held or pending
    mojo::SystemKeyboard().OnKeyDown(Value(Key::Escape), false);
    // Both calls return the same address, so every caller shares one device and its pending
    // presses.
    EXPECT_EQ(&mojo::SystemKeyboard(), &mojo::SystemKeyboard());
    EXPECT_TRUE(mojo::SystemKeyboard().WasPressed(Key::Escape));
}

}  // namespace
