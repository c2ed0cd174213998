/*
 * Turns SDL keyboard and mouse events into calls on the system keyboard and mouse, translating
 * each key from its SDL keycode and scancode. A boolean return tells AppInstance::HandleEvent
 * whether the event was consumed or needs its own handling.
 */
#include "mojo/app/input_events.h"

#include <SDL.h>

#include "mojo/app/fullscreen_key_guard.h"
#include "mojo/input/keyboard.h"
#include "mojo/input/mouse.h"

namespace mojo {

bool DispatchInputEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN: {
            const int key = KeyFromSdl(event.key.keysym.sym, event.key.keysym.scancode);
            const bool repeat = event.key.repeat != 0;
            // Only a fresh F11 press inside the echo window is swallowed. It still returns true,
            // so the event is consumed without reaching the keyboard. Repeats, and F11 releases,
            // pass through.
            if (key == static_cast<int>(Key::F11) && !repeat && IsFullscreenEcho()) {
                return true;
            }
            SystemKeyboard().OnKeyDown(key, repeat);
            return true;
        }
        case SDL_KEYUP:
            // Key releases are passed on unfiltered, so a swallowed echo press is still followed
            // by its release.
            SystemKeyboard().OnKeyUp(KeyFromSdl(event.key.keysym.sym, event.key.keysym.scancode));
            return true;
        case SDL_MOUSEMOTION:
            SystemMouse().OnMove(event.motion.x, event.motion.y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
            SystemMouse().OnButtonDown(event.button.button, event.button.x, event.button.y);
            return true;
        case SDL_MOUSEBUTTONUP:
            SystemMouse().OnButtonUp(event.button.button, event.button.x, event.button.y);
            return true;
        // Any other event returns false, leaving quit and window events to the caller.
        default:
            return false;
    }
}

}  // namespace mojo
