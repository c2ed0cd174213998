#pragma once

namespace mojo {

// Starts SDL's video on a display. When SDL_VIDEODRIVER names no driver, SDL is offered only
// the drivers that show something and have a display to reach: not those that show nothing
// (offscreen, dummy), where the game would run unseen, nor one that would only complain (Wayland
// with no socket). Named drivers are tried as named, as the tests name offscreen. With no
// display the program says so in one line on standard error and ends with status 1.
void StartVideoOnADisplay();

}  // namespace mojo
