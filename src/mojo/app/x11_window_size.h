#pragma once

// The size an X11 window really has. SDL takes a switch to the full desktop as done once it has
// asked for it and reports the desktop's size from then on, also where nothing resizes the
// window (an X server without a window manager); and when the window manager resizes it late,
// SDL drops its own resize event, as it already holds that size. So on X11 the size comes from
// the X server. libX11 is loaded at run time (SDL loads it so too): no X11 link dependency.

union SDL_Event;
struct SDL_Window;

namespace mojo {

// Asks the X server for the window's size (one round trip); false, leaving both alone, when the
// window is not an X11 one.
bool ReadX11WindowSize(SDL_Window* window, int& width, int& height);

// Has the X server's own reports of the window's geometry delivered as events, on X11 only.
void ReceiveX11GeometryReports(SDL_Window* window);

// Whether the event is the X server's report that the window's geometry changed.
bool IsX11GeometryReport(SDL_Window* window, const SDL_Event& event);

}  // namespace mojo
