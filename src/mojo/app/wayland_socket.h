#pragma once

namespace mojo {

// Whether the Wayland client library would find a socket to connect to, looked for as it
// looks: the descriptor WAYLAND_SOCKET gives; else the socket WAYLAND_DISPLAY names (an
// absolute path, or a name under XDG_RUNTIME_DIR), "wayland-0" when it names none. Where
// there is none the library prints its own complaint, so Wayland is better not tried.
bool WaylandSocketToReach();

}  // namespace mojo
