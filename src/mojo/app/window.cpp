/*
 * Opens an SDL window with an OpenGL ES 2 context and a canvas, and keeps the size the game sees
 * in step with the window through fullscreen switches, resizes and minimising. The private State
 * holds the SDL window, the context, the canvas and the tracked sizes. Each method that draws,
 * resizes the canvas or presents makes this window's context current first, because another
 * window's context may be current. The constructor needs SDL's video already started and ends the
 * process on any failure; it attaches the window to the current application, and the destructor
 * detaches it before releasing the canvas, the context and the window, in that order. On X11 the
 * tracked size comes from the X server where it can be read.
 */
#include "mojo/app/window.h"

#include <SDL.h>

#include <string>

#include "core/print.h"
#include "core/program_exit.h"
#include "mojo/app/app_instance.h"
#include "mojo/app/fullscreen_key_guard.h"
#include "mojo/app/x11_window_size.h"
#include "mojo/graphics/canvas.h"
#include "mojo/graphics/gl_api.h"

namespace mojo {
namespace {

// Prints the reason together with SDL's last error, then ends the process with status 1.
[[noreturn]] void FailToOpen(const char* what) {
    core::PrintErrorLine(std::string("the window cannot be opened: ") + what + " (" +
                         SDL_GetError() + ")");
    core::EndProcess(1);
}

}  // namespace

struct Window::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<Canvas> canvas;
    // The client size as the game must see it, even before SDL reports a switch; on X11 the
    // server's, which SDL's may not match after a switch.
    int width = 0;
    int height = 0;
    // The size to restore on leaving fullscreen, saved from the tracked size only once a switch to
    // fullscreen succeeds.
    int windowedWidth = 0;
    int windowedHeight = 0;
    // Set by window events; IsMinimized also checks SDL's own flag, so either source is enough to
    // count as minimised.
    bool minimized = false;

    void MakeCurrent() const {
        // Switches only when another context is current, so a lone window does not re-bind on
        // every call.
        if (SDL_GL_GetCurrentContext() != context) {
            SDL_GL_MakeCurrent(window, context);
        }
    }

    // Sizes the canvas for the tracked size; the drawable keeps the window's pixel ratio.
    void ResizeCanvas() const {
        int windowWidth = 0;
        int windowHeight = 0;
        int drawableWidth = 0;
        int drawableHeight = 0;
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
        // Example: a window 800 units wide with a 1600-pixel drawable gives 2.0, so a tracked
        // 800x600 becomes a 1600x1200 drawable; the 0.5 rounds to the nearest pixel, and a zero
        // size falls back to 1.0.
        const float ratio =
            windowWidth > 0 && drawableWidth > 0
                ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth)
                : 1.0f;
        MakeCurrent();
        canvas->Resize(width, height, static_cast<int>(static_cast<float>(width) * ratio + 0.5f),
                       static_cast<int>(static_cast<float>(height) * ratio + 0.5f));
    }
};

Window::Window(std::string_view title, int width, int height, WindowFlags flags)
    : state_(std::make_unique<State>()) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        FailToOpen("the application has not started SDL's video");
    }
    // These attributes only affect contexts created after them, so they come before
    // SDL_GL_CreateContext: an ES 2.0, double-buffered, 8-bit RGB context with no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Textures of every window live in one share group.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT,
                        SDL_GL_GetCurrentContext() != nullptr ? 1 : 0);

    // Each axis is centred only when its flag is set; otherwise SDL chooses the position.
    const int x = (flags & WindowCenterX) != 0 ? static_cast<int>(SDL_WINDOWPOS_CENTERED)
                                               : static_cast<int>(SDL_WINDOWPOS_UNDEFINED);
    const int y = (flags & WindowCenterY) != 0 ? static_cast<int>(SDL_WINDOWPOS_CENTERED)
                                               : static_cast<int>(SDL_WINDOWPOS_UNDEFINED);
    // A string_view need not end in a null byte, so the title is copied before it is handed to
    // SDL.
    const std::string titleText(title);
    state_->window = SDL_CreateWindow(titleText.c_str(), x, y, width, height,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (state_->window == nullptr) {
        FailToOpen("SDL cannot make it");
    }
    state_->context = SDL_GL_CreateContext(state_->window);
    if (state_->context == nullptr) {
        // No context exists at this point, so only the window has to be destroyed before the
        // process ends.
        SDL_DestroyWindow(state_->window);
        FailToOpen("no OpenGL ES 2 context");
    }
    // The GL functions are loaded with the new context current.
    SDL_GL_MakeCurrent(state_->window, state_->context);
    gl::OnContextCreated();
    if (!gl::LoadApi()) {
        FailToOpen("OpenGL ES 2 functions are missing");
    }
    // An interval of 1 makes each swap wait for the display's vertical refresh.
    SDL_GL_SetSwapInterval(1);

    SDL_GetWindowSize(state_->window, &state_->width, &state_->height);
    ReceiveX11GeometryReports(state_->window);
    state_->windowedWidth = state_->width;
    state_->windowedHeight = state_->height;
    // The canvas is built at the window's size in window units; ResizeCanvas then gives it a
    // drawable size scaled by the pixel ratio.
    state_->canvas = std::make_unique<Canvas>(state_->width, state_->height);
    state_->ResizeCanvas();
    if (CurrentApp != nullptr) {
        CurrentApp->AttachWindow(this);
    }
}

Window::~Window() {
    if (CurrentApp != nullptr) {
        CurrentApp->DetachWindow(this);
    }
    // The canvas is released while this context is current and before the context is deleted.
    state_->MakeCurrent();
    state_->canvas.reset();
    SDL_GL_DeleteContext(state_->context);
    gl::OnContextDestroyed();
    SDL_DestroyWindow(state_->window);
}

void Window::OnRender(Canvas& /*canvas*/) {}

void Window::Render() {
    state_->MakeCurrent();
    Canvas& canvas = *state_->canvas;
    canvas.BeginFrame(CurrentApp != nullptr ? CurrentApp->GetDefaultFont() : nullptr);
    // Every frame is cleared to black before OnRender draws.
    canvas.ClearToColor(core::Color::Black());
    OnRender(canvas);
    canvas.Flush();
}

int Window::GetWidth() const {
    return state_->width;
}

int Window::GetHeight() const {
    return state_->height;
}

bool Window::IsFullscreen() const {
    return (SDL_GetWindowFlags(state_->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::EnterDesktopFullscreen() {
    if (IsFullscreen()) {
        return;
    }
    SDL_DisplayMode desktop{};
    const int display = SDL_GetWindowDisplayIndex(state_->window);
    // A display index below zero falls back to display 0; if the desktop mode cannot be read,
    // nothing changes.
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &desktop) != 0) {
        return;
    }
    // The windowed size is copied before the switch but stored only after it succeeds, so a
    // refused switch leaves the saved size and the tracked size as they were.
    const int windowedWidth = state_->width;
    const int windowedHeight = state_->height;
    if (SDL_SetWindowFullscreen(state_->window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        return;
    }
    state_->windowedWidth = windowedWidth;
    state_->windowedHeight = windowedHeight;
    // Example: a 1920x1080 desktop becomes the tracked size unless the X server reports the
    // window's real size, which then replaces it.
    state_->width = desktop.w;
    state_->height = desktop.h;
    // Where nothing resizes the window (X without a window manager) it keeps its size, and the
    // game keeps its layout for it.
    ReadX11WindowSize(state_->window, state_->width, state_->height);
    state_->ResizeCanvas();
    NoteFullscreenSwitch();
}

void Window::LeaveFullscreen() {
    if (!IsFullscreen()) {
        return;
    }
    if (SDL_SetWindowFullscreen(state_->window, 0) != 0) {
        return;
    }
    // Not every video driver gives the windowed size back by itself (offscreen keeps the
    // desktop's), and a size event then would undo ours.
    SDL_SetWindowSize(state_->window, state_->windowedWidth, state_->windowedHeight);
    state_->width = state_->windowedWidth;
    state_->height = state_->windowedHeight;
    ReadX11WindowSize(state_->window, state_->width, state_->height);
    state_->ResizeCanvas();
    NoteFullscreenSwitch();
}

bool Window::IsMinimized() const {
    return state_->minimized || (SDL_GetWindowFlags(state_->window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::OnMinimizedChanged(bool minimized) {
    state_->minimized = minimized;
}

Canvas& Window::GetCanvas() {
    return *state_->canvas;
}

SDL_Window* Window::GetSdlWindow() const {
    return state_->window;
}

void Window::OnSizeChanged() {
    // Where the X server answers, its size replaces SDL's; otherwise SDL's size is used.
    if (!ReadX11WindowSize(state_->window, state_->width, state_->height)) {
        SDL_GetWindowSize(state_->window, &state_->width, &state_->height);
    }
    state_->ResizeCanvas();
}

void Window::Swap() {
    state_->MakeCurrent();
    SDL_GL_SwapWindow(state_->window);
}

}  // namespace mojo
