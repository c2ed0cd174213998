/*
 * Tests how a window enters and leaves desktop fullscreen through HeadlessApp. The window's size
 * and the canvas size must change during the call itself, and the Step that follows must leave
 * them as they are. Entering twice, or leaving when not fullscreen, leaves the windowed size as it
 * was. An F11 arriving soon after a switch is read on a manual clock in milliseconds: it is
 * ignored until FullscreenEchoMilliseconds have passed since the switch.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "core/clock.h"
#include "mojo/app/fullscreen_key_guard.h"
#include "mojo/input/keyboard.h"
#include "support/headless_app.h"

namespace {

// The mode is zero-initialised, so if SDL cannot report the desktop mode the width stays 0, and
// the assert at the call site catches that.
SDL_DisplayMode DesktopMode(const mojo::Window& window) {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.GetSdlWindow()), &mode);
    return mode;
}

TEST(Window, StartsAtItsGivenSizeNotFullscreen) {
    HeadlessApp app(640, 480);
    EXPECT_EQ(app.Window().GetWidth(), 640);
    EXPECT_EQ(app.Window().GetHeight(), 480);
    EXPECT_EQ(app.Canvas().GetWidth(), 640);
    EXPECT_EQ(app.Canvas().GetHeight(), 480);
    EXPECT_FALSE(app.Window().IsFullscreen());
    // GetWindow on a window returns that same window.
    EXPECT_EQ(app.Window().GetWindow(), &app.Window());
}

// The game lays out the field from the size right after a switch, in the same step; the
// events that follow must not change it back.
TEST(Window, FullscreenSizeIsReadableAtOnceBothWays) {
    HeadlessApp app(800, 600);
    mojo::Window& window = app.Window();
    const SDL_DisplayMode desktop = DesktopMode(window);
    ASSERT_GT(desktop.w, 0);
    // Two rounds show that the switch works again after a return to windowed mode.
    for (int round = 0; round < 2; ++round) {
        window.EnterDesktopFullscreen();
        EXPECT_TRUE(window.IsFullscreen());
        EXPECT_EQ(window.GetWidth(), desktop.w);
        EXPECT_EQ(window.GetHeight(), desktop.h);
        EXPECT_EQ(app.Canvas().GetWidth(), desktop.w);
        // This Step handles the resize events that the switch queued; the size must survive them.
        app.App().Step();
        EXPECT_EQ(window.GetWidth(), desktop.w);
        EXPECT_EQ(window.GetHeight(), desktop.h);

        window.LeaveFullscreen();
        EXPECT_FALSE(window.IsFullscreen());
        // Leaving returns to the 800x600 the window had before it went fullscreen.
        EXPECT_EQ(window.GetWidth(), 800);
        EXPECT_EQ(window.GetHeight(), 600);
        EXPECT_EQ(app.Canvas().GetHeight(), 600);
        app.App().Step();
        EXPECT_EQ(window.GetWidth(), 800);
        EXPECT_EQ(window.GetHeight(), 600);
    }
}

TEST(Window, EnteringTwiceOrLeavingAWindowChangesNothing) {
    HeadlessApp app(800, 600);
    mojo::Window& window = app.Window();
    // Leaving while already windowed changes nothing.
    window.LeaveFullscreen();
    EXPECT_EQ(window.GetWidth(), 800);
    window.EnterDesktopFullscreen();
    // After a double enter, a single leave must still bring back 800x600.
    window.EnterDesktopFullscreen();
    window.LeaveFullscreen();
    EXPECT_EQ(window.GetWidth(), 800);
    EXPECT_EQ(window.GetHeight(), 600);
}

// Like a plain key push but fixed to F11 and never a repeat, so each down counts as a new press.
void PushF11(const mojo::Window& window, Uint32 type) {
    SDL_Event event{};
    event.type = type;
    event.key.windowID = SDL_GetWindowID(window.GetSdlWindow());
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = SDLK_F11;
    event.key.keysym.scancode = SDL_SCANCODE_F11;
    SDL_PushEvent(&event);
}

// SDL may deliver the F11 that caused a switch once more after it: that echo must not switch
// straight back. A press once the echo's time is over counts again.
TEST(Window, F11RightAfterASwitchIsAnEcho) {
    HeadlessApp app;
    mojo::KeyboardDevice& keyboard = mojo::SystemKeyboard();
    keyboard.Reset();
    // The clock is frozen at 1000 ms, so the switch just below happens at 1000.
    core::UseManualClock(1000);
    app.Window().EnterDesktopFullscreen();
    const struct {
        int sinceSwitch;
        bool counts;
    } presses[] = {{0, false},
                   {mojo::FullscreenEchoMilliseconds - 1, false},
                   {mojo::FullscreenEchoMilliseconds, true}};
    for (const auto& press : presses) {
        core::SetManualClock(1000 + press.sinceSwitch);
        PushF11(app.Window(), SDL_KEYDOWN);
        app.App().Step();
        // WasPressed also consumes the press, so the next round starts with nothing pending.
        EXPECT_EQ(keyboard.WasPressed(mojo::Key::F11), press.counts) << press.sinceSwitch;
        // The up is needed so the next down counts as a new press rather than a second down on a
        // held key.
        PushF11(app.Window(), SDL_KEYUP);
        app.App().Step();
    }
    // Puts back the real clock so later tests in the process do not run on the frozen one.
    core::UseSteadyClock();
}

}  // namespace
