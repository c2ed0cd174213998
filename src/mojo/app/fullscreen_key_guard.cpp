#include "mojo/app/fullscreen_key_guard.h"

#include <SDL.h>

namespace mojo {
namespace {

bool switched = false;
Uint64 switchTicks = 0;

}  // namespace

void NoteFullscreenSwitch() {
    switched = true;
    switchTicks = SDL_GetTicks64();
}

bool IsFullscreenEcho() {
    return switched && SDL_GetTicks64() - switchTicks < FullscreenEchoMilliseconds;
}

}  // namespace mojo
