#pragma once

#include <memory>
#include <string>
#include <string_view>

struct SDL_Window;

namespace mojo {

class Canvas;

enum WindowFlags : unsigned {
    WindowNone = 0,
    WindowCenterX = 1,
    WindowCenterY = 2,
    WindowCentered = 3,
};

// A desktop window of fixed size with its own GL ES context and canvas. The game subclasses it
// and overrides OnRender, the one hook it has. Closing the window ends the program with
// status 0.
class Window {
public:
    Window(std::string_view title, int width, int height, WindowFlags flags = WindowNone);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Called once per rendered frame with the window's canvas, which starts white with the
    // application's default font.
    virtual void OnRender(Canvas& canvas);

    // Begins the canvas's frame, calls OnRender and flushes. The event loop calls it.
    void Render();

    // The client size the window really has, in window units; right after a fullscreen switch
    // already the new size, or the old one where the switch could not resize the window.
    int GetWidth() const;
    int GetHeight() const;

    Window* GetWindow() { return this; }

    bool IsFullscreen() const;
    void EnterDesktopFullscreen();
    void LeaveFullscreen();
    bool IsMinimized() const;

    Canvas& GetCanvas();
    SDL_Window* GetSdlWindow() const;

    // Keeps the size and the canvas in step with a window event (resize, fullscreen).
    void OnSizeChanged();

    // Keeps the minimised state in step with a window event (minimised, restored).
    void OnMinimizedChanged(bool minimized);

    // Presents the frame.
    void Swap();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The framework names the drawable part of a window a view; here they are one class.
using View = Window;

}  // namespace mojo
