// Looks at a real X window from outside, for the smoke test of the built game:
//   window_probe find <title>                 prints "<id> <x> <y> <width> <height>"
//   window_probe pixels <id> <x> <y> [...]    prints "rrggbb" per point, in window coordinates
// Exit status 1 when the window or the display is not there.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "../support/x11_find_window.h"

namespace {

using x11_find_window::FindByTitle;

int Find(Display* display, const char* title) {
    const Window window = FindByTitle(display, DefaultRootWindow(display), title);
    if (window == 0) {
        return 1;
    }
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    std::printf("%lu %d %d %d %d\n", window, x, y, attributes.width, attributes.height);
    return 0;
}

// Reads from the root window at the window's place, which is what is on screen.
int Pixels(Display* display, Window window, int argc, char** argv) {
    int originX = 0;
    int originY = 0;
    Window child = 0;
    if (XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &originX, &originY,
                              &child) == 0) {
        return 1;
    }
    for (int i = 0; i + 1 < argc; i += 2) {
        const int x = originX + std::atoi(argv[i]);
        const int y = originY + std::atoi(argv[i + 1]);
        XImage* image =
            XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr) {
            return 1;
        }
        std::printf("%06lx\n", XGetPixel(image, 0, 0) & 0xFFFFFFul);
        XDestroyImage(image);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_probe find <title> | pixels <id> <x> <y> ...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "window_probe: no X display\n");
        return 1;
    }
    const std::string command = argv[1];
    int status = 2;
    if (command == "find") {
        status = Find(display, argv[2]);
    } else if (command == "pixels") {
        status = Pixels(display, std::strtoul(argv[2], nullptr, 10), argc - 3, argv + 3);
    }
    XCloseDisplay(display);
    return status;
}
