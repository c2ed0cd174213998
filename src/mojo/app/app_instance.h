#pragma once

#include <memory>

union SDL_Event;

namespace mojo {

class Font;
class Window;

// The application: SDL, the event loop, the default font and the window that is active. One
// exists at a time, reachable through CurrentApp.
class AppInstance {
public:
    // Starts SDL's video on a display (SDL's offscreen and dummy drivers only when
    // SDL_VIDEODRIVER names them). With no display it prints one line to standard error and ends
    // the program with status 1. Loads the default font, DejaVu Sans at 16 px ("font::"); a missing
    // font is one line on standard error and text is left out.
    AppInstance();
    ~AppInstance();
    AppInstance(const AppInstance&) = delete;
    AppInstance& operator=(const AppInstance&) = delete;

    // Never returns. Waits for events while no frame is asked for or the window is minimised,
    // renders when asked, and paces frames to at most 60 per second.
    [[noreturn]] void RunEventLoop();

    // Asks for one more frame.
    void ScheduleRender();
    bool IsRenderScheduled() const;

    Window* ActiveWindow() const;
    Font* GetDefaultFont() const;

    // Ends the process at once with status 0.
    [[noreturn]] static void EndProgram();

    // One pass of the loop without waiting or pacing: handles every pending event, then renders
    // the active window if a frame was asked for. Returns whether it rendered. Tests drive the
    // game frame by frame with it.
    bool Step();

    // Windows register themselves as they are made.
    void AttachWindow(Window* window);
    void DetachWindow(Window* window);

private:
    void HandleEvent(const SDL_Event& event);

    struct State;
    std::unique_ptr<State> state_;
};

// The application that exists now, or null.
extern AppInstance* CurrentApp;

}  // namespace mojo
