/*
 * Reads an X11 window's real size from the X server and recognises the server's geometry reports
 * for a window, calling XGetGeometry from libX11 loaded at run time. Each function first asks
 * SDL's window-manager info whether the window belongs to X11. Without SDL's X11 driver, all three
 * are stubs that report nothing.
 */
#include "mojo/app/x11_window_size.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace mojo {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

using GetGeometry = decltype(&XGetGeometry);

// Loaded once and kept: SDL holds the library for as long as its X11 driver runs.
GetGeometry LoadGetGeometry() {
    // The static is set up once, even with several threads calling; a missing library or symbol
    // leaves it null, and callers treat null as no answer.
    static const GetGeometry function = []() -> GetGeometry {
        void* library = SDL_LoadObject("libX11.so.6");
        return library != nullptr
                   ? reinterpret_cast<GetGeometry>(SDL_LoadFunction(library, "XGetGeometry"))
                   : nullptr;
    }();
    return function;
}

bool IsX11(SDL_Window* window, SDL_SysWMinfo& info) {
    // SDL_GetWindowWMInfo needs the caller's SDL version filled in before the call.
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace

bool ReadX11WindowSize(SDL_Window* window, int& width, int& height) {
    SDL_SysWMinfo info;
    if (!IsX11(window, info)) {
        return false;
    }
    const GetGeometry getGeometry = LoadGetGeometry();
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned w = 0;
    unsigned h = 0;
    unsigned border = 0;
    unsigned depth = 0;
    // XGetGeometry returns zero on failure; in that case, and when the function could not be
    // loaded, width and height keep their earlier values.
    if (getGeometry == nullptr || getGeometry(info.info.x11.display, info.info.x11.window, &root,
                                              &x, &y, &w, &h, &border, &depth) == 0) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

void ReceiveX11GeometryReports(SDL_Window* window) {
    SDL_SysWMinfo info;
    if (IsX11(window, info)) {
        // SDL drops system window-manager events by default; enabling them delivers the raw X
        // events.
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    }
}

bool IsX11GeometryReport(SDL_Window* window, const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return false;
    }
    const XEvent& report = event.syswm.msg->msg.x11.event;
    SDL_SysWMinfo info;
    // Only a ConfigureNotify for this window's own X id counts; reports for other windows are
    // ignored.
    return report.type == ConfigureNotify && IsX11(window, info) &&
           report.xconfigure.window == info.info.x11.window;
}

#else

bool ReadX11WindowSize(SDL_Window* /*window*/, int& /*width*/, int& /*height*/) {
    return false;
}

void ReceiveX11GeometryReports(SDL_Window* /*window*/) {}

bool IsX11GeometryReport(SDL_Window* /*window*/, const SDL_Event& /*event*/) {
    return false;
}

#endif

}  // namespace mojo
