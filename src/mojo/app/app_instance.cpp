/*
 * Owns the application's SDL video session, its windows, the default font and the frame loop. The
 * constructor prepares the process and starts video, then publishes itself through CurrentApp.
 * RunEventLoop alternates between blocking for events while idle and calling Step, which drains
 * events, renders every window that is not minimised and then waits until the FramePacer deadline.
 * HandleEvent sends input to the keyboard and mouse, ends the program on quit or close, and passes
 * size and minimise changes to the matching attached Window. Windows join and leave through
 * AttachWindow and DetachWindow.
 */
#include "mojo/app/app_instance.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/print.h"
#include "core/program_exit.h"
#include "mojo/app/frame_pacer.h"
#include "mojo/app/frame_wait.h"
#include "mojo/app/fullscreen_key_guard.h"
#include "mojo/app/heap_tuning.h"
#include "mojo/app/input_events.h"
#include "mojo/app/mojo_module.h"
#include "mojo/app/rasteriser_threads.h"
#include "mojo/app/video_start.h"
#include "mojo/app/window.h"
#include "mojo/app/x11_window_size.h"
#include "mojo/graphics/font.h"

namespace mojo {

AppInstance* CurrentApp = nullptr;

namespace {

constexpr const char* DefaultFontPath = "font::DejaVuSans.ttf";
constexpr float DefaultFontSize = 16.0f;

}  // namespace

// Kept behind a pointer so the header needs no SDL or font types. The window list holds pointers
// to windows it does not own, in the order they were attached.
struct AppInstance::State {
    std::unique_ptr<Font> defaultFont;
    std::vector<Window*> windows;
    bool renderScheduled = false;
    FramePacer pacer;

    // A linear search by SDL window id. An id that belongs to no attached window returns null.
    Window* FindWindow(Uint32 windowId) const {
        for (Window* window : windows) {
            if (SDL_GetWindowID(window->GetSdlWindow()) == windowId) {
                return window;
            }
        }
        return nullptr;
    }
};

// The order matters. The environment and heap settings and the thread probe must come before any
// window or other thread exists, and video must start before the font loads. StartVideoOnADisplay
// may end the process with status 1.
AppInstance::AppInstance() : state_(std::make_unique<State>()) {
    InitMojoModule();
    KeepFreedMemoryForReuse();
    ForgetFullscreenSwitches();
    PreferFewRasteriserThreads();
    StartVideoOnADisplay();
    state_->defaultFont = Font::Load(DefaultFontPath, DefaultFontSize);
    if (!state_->defaultFont) {
        core::PrintErrorLine(std::string("the default font ") + DefaultFontPath +
                             " could not be loaded; text is left out");
    }
    // CurrentApp is set only after start-up succeeds, so it never points at a half-built
    // application.
    CurrentApp = this;
}

AppInstance::~AppInstance() {
    // The font is released while SDL video is still running. CurrentApp is cleared only if it
    // still names this object, so a newer application is left in place.
    state_->defaultFont.reset();
    if (CurrentApp == this) {
        CurrentApp = nullptr;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void AppInstance::RunEventLoop() {
    SDL_Event event;
    for (;;) {
        Window* active = ActiveWindow();
        // The loop blocks for one event when no frame is owed or there is nothing visible to draw.
        // Resetting the pacer afterwards keeps the idle gap out of its period samples.
        if (!state_->renderScheduled || active == nullptr || active->IsMinimized()) {
            if (SDL_WaitEvent(&event) != 0) {
                HandleEvent(event);
            }
            state_->pacer.Restart();
        }
        if (Step()) {
            // The pacer is told about each presented frame, and the loop sleeps until its deadline
            // before the next pass.
            WaitUntil(state_->pacer.FramePresented(SteadySeconds()));
        }
    }
}

void AppInstance::ScheduleRender() {
    state_->renderScheduled = true;
}

bool AppInstance::IsRenderScheduled() const {
    return state_->renderScheduled;
}

Window* AppInstance::ActiveWindow() const {
    // The window with the keyboard focus, else the first one made.
    SDL_Window* focused = SDL_GetKeyboardFocus();
    if (focused != nullptr) {
        // A focused SDL window that was never attached is ignored, and the first attached window
        // is used instead.
        if (Window* window = state_->FindWindow(SDL_GetWindowID(focused))) {
            return window;
        }
    }
    return state_->windows.empty() ? nullptr : state_->windows.front();
}

Font* AppInstance::GetDefaultFont() const {
    return state_->defaultFont.get();
}

void AppInstance::EndProgram() {
    core::EndProcess(0);
}

bool AppInstance::Step() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        HandleEvent(event);
    }
    if (!state_->renderScheduled) {
        return false;
    }
    bool rendered = false;
    // The frame hook asks for the next frame itself.
    state_->renderScheduled = false;
    // Iterating over a copy keeps the loop valid if rendering attaches or detaches a window.
    const std::vector<Window*> windows = state_->windows;
    for (Window* window : windows) {
        if (!window->IsMinimized()) {
            window->Render();
            window->Swap();
            rendered = true;
        }
    }
    if (!rendered) {
        // If every window is minimised, the frame stays owed and is drawn when a window is
        // restored.
        state_->renderScheduled = true;
    }
    return rendered;
}

void AppInstance::HandleEvent(const SDL_Event& event) {
    if (DispatchInputEvent(event)) {
        return;
    }
    if (event.type == SDL_QUIT) {
        EndProgram();
    }
    if (event.type == SDL_SYSWMEVENT) {
        // SDL drops its own resize event when it already holds the new size, as it does after
        // a switch to the full desktop that the window manager carries out late.
        for (Window* window : state_->windows) {
            if (IsX11GeometryReport(window->GetSdlWindow(), event)) {
                window->OnSizeChanged();
            }
        }
        return;
    }
    if (event.type != SDL_WINDOWEVENT) {
        return;
    }
    // An event for a window that is not attached leaves window null, and the cases below then
    // ignore it.
    Window* window = state_->FindWindow(event.window.windowID);
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            // EndProgram never returns, so a close event never reaches the size-change handling
            // below.
            EndProgram();
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            if (window != nullptr) {
                window->OnSizeChanged();
            }
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (window != nullptr) {
                window->OnMinimizedChanged(event.window.event == SDL_WINDOWEVENT_MINIMIZED);
            }
            return;
        default:
            return;
    }
}

void AppInstance::AttachWindow(Window* window) {
    if (std::find(state_->windows.begin(), state_->windows.end(), window) ==
        state_->windows.end()) {
        state_->windows.push_back(window);
    }
    // A new window is drawn once without being asked; from then on its frames ask for more.
    ScheduleRender();
}

void AppInstance::DetachWindow(Window* window) {
    // Removes every occurrence of the window; a window that is not attached leaves the list
    // unchanged.
    std::erase(state_->windows, window);
}

}  // namespace mojo
