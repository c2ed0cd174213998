#pragma once

namespace mojo {

// Starts SDL's video on a display. SDL falls back to drivers that show nothing (offscreen,
// dummy) when no display answers; those are taken only when SDL_VIDEODRIVER names them, as the
// tests do. With no display the program says so in one line on standard error and ends with
// status 1.
void StartVideoOnADisplay();

}  // namespace mojo
