#include "mojo/app/video_start.h"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "core/program_exit.h"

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

// Whether the comma-separated list SDL_VIDEODRIVER (or the hint of that name) holds the driver.
bool AskedFor(std::string_view driver) {
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    std::string_view asked = hint != nullptr ? hint : "";
    while (!asked.empty()) {
        const std::size_t comma = asked.find(',');
        const std::string_view name = asked.substr(0, comma);
        if (SameDriver(name, driver)) {
            return true;
        }
        asked = comma == std::string_view::npos ? std::string_view{} : asked.substr(comma + 1);
    }
    return false;
}

// SDL keeps no reason when it falls back silently; asking once more for the drivers that do
// show something makes it say why none of them would start.
std::string WhyNoDisplayDriverStarts() {
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (!ShowsNothing(name)) {
            drivers += drivers.empty() ? "" : ",";
            drivers += name;
        }
    }
    if (drivers.empty()) {
        return "SDL has no video driver for a display";
    }
    if (SDL_VideoInit(drivers.c_str()) == 0) {
        SDL_VideoQuit();  // one answered only now, too late to start on it
        return "no display answered at start";
    }
    return SDL_GetError();
}

[[noreturn]] void FailNoDisplay(const std::string& reason) {
    std::fprintf(stderr, "mojo: no display is available (%s)\n", reason.c_str());
    std::fflush(stderr);
    core::EndProcess(1);
}

}  // namespace

void StartVideoOnADisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        FailNoDisplay(SDL_GetError());
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && ShowsNothing(driver) && !AskedFor(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        FailNoDisplay(WhyNoDisplayDriverStarts());
    }
}

}  // namespace mojo
