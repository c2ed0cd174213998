#pragma once

union SDL_Event;

namespace mojo {

// Feeds a keyboard or mouse event to SystemKeyboard and SystemMouse. Returns whether the event
// was one of those.
bool DispatchInputEvent(const SDL_Event& event);

}  // namespace mojo
