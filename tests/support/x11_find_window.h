#pragma once

// Finds a top-level or nested X window by its title, from outside the program that made it.
// Header-only, for the smoke test's window probe and the benchmark's frame probe, which build
// on Xlib alone.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>

namespace x11_find_window {

// Compares the name's bytes whatever their encoding (SDL stores UTF-8, which XFetchName does
// not take).
inline bool PropertyIs(Display* display, Window window, Atom property, const char* text) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 256, False, AnyPropertyType, &type,
                           &format, &count, &left, &data) != Success ||
        data == nullptr) {
        return false;
    }
    const bool same =
        format == 8 && count == std::strlen(text) && std::memcmp(data, text, count) == 0;
    XFree(data);
    return same;
}

inline bool HasTitle(Display* display, Window window, const char* title) {
    static const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);  // one display
    return PropertyIs(display, window, XA_WM_NAME, title) ||
           PropertyIs(display, window, netName, title);
}

// The first window below `parent`, depth first, with the title; 0 when there is none.
inline Window FindByTitle(Display* display, Window parent, const char* title) {
    if (HasTitle(display, parent, title)) {
        return parent;
    }
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, parent, &root, &up, &children, &count) == 0) {
        return 0;
    }
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        found = FindByTitle(display, children[i], title);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

}  // namespace x11_find_window
