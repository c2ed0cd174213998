#include "mojo/app/video_start.h"

#include <SDL.h>

#include <string>
#include <string_view>

#include "core/print.h"
#include "core/program_exit.h"
#include "mojo/app/wayland_socket.h"

namespace mojo {
namespace {

// SDL matches driver names without regard to case.
bool SameDriver(std::string_view a, std::string_view b) {
    return a.size() == b.size() && SDL_strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool ShowsNothing(std::string_view driver) {
    for (const std::string_view headless : {"offscreen", "dummy", "evdev"}) {
        if (SameDriver(driver, headless)) {
            return true;
        }
    }
    return false;
}

// SDL_VIDEODRIVER, in the environment or as a hint; SDL takes an empty list for none.
bool UserNamedADriver() {
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return named != nullptr && named[0] != '\0';
}

// The drivers to offer SDL when the user names none, comma-separated: those that show
// something and have a display to reach. Left to itself SDL would fall back to a driver that
// shows nothing, where the game runs unseen, and would let Wayland's client library complain
// on standard error when there is no Wayland socket.
std::string DisplayDriversToTry() {
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (ShowsNothing(name) || (SameDriver(name, "wayland") && !WaylandSocketToReach())) {
            continue;
        }
        drivers += drivers.empty() ? "" : ",";
        drivers += name;
    }
    return drivers;
}

[[noreturn]] void FailNoDisplay(std::string_view reason) {
    core::PrintErrorLine("no display is available (" + std::string(reason) + ")");
    core::EndProcess(1);
}

}  // namespace

void StartVideoOnADisplay() {
    if (UserNamedADriver()) {
        // SDL tries only the drivers named, whether they show anything or not.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            FailNoDisplay(SDL_GetError());
        }
        return;
    }
    const std::string drivers = DisplayDriversToTry();
    if (drivers.empty()) {
        FailNoDisplay("no video driver of SDL has a display to reach");
    }
    // Overrides even an empty SDL_VIDEODRIVER, for this start only.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const std::string why = started ? "" : SDL_GetError();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        FailNoDisplay(why);
    }
}

}  // namespace mojo
