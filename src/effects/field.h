#pragma once

#include "mojo/app/app_instance.h"
#include "mojo/app/window.h"

// The playing field is the active window's current client area, asked for at every use and
// never cached (the window can change size with a switch to the full desktop). Without an
// application or window the field is empty.

inline int FieldWidth() {
    mojo::Window* window = mojo::CurrentApp ? mojo::CurrentApp->ActiveWindow() : nullptr;
    return window ? window->GetWidth() : 0;
}

inline int FieldHeight() {
    mojo::Window* window = mojo::CurrentApp ? mojo::CurrentApp->ActiveWindow() : nullptr;
    return window ? window->GetHeight() : 0;
}
