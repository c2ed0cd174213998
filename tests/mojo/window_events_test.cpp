/*
 * Drives an AppInstance through HeadlessApp by pushing made-up SDL events and calling Step, which
 * handles queued events and renders only when a frame is due. Closing the window, a quit event and
 * EndProgram all end the program with status 0. Each of these tests catches that end through a
 * throwing exit handler. Key and mouse events are checked as they arrive at SystemKeyboard and
 * SystemMouse. ProbeWindow checks that each frame starts from default canvas state and that a
 * minimised window is not drawn.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/program_exit.h"
#include "mojo/graphics/font.h"
#include "mojo/input/keyboard.h"
#include "mojo/input/mouse.h"
#include "support/headless_app.h"

namespace {

struct ProgramEnded {
    int status;
};

// Runs the action and returns the status it ended the program with, if it did.
std::optional<int> EndStatusOf(const std::function<void()>& action) {
    // The handler throws instead of exiting, so the test process survives the program's end and
    // the status comes back in ProgramEnded.
    core::SetExitHandlerForTesting([](int status) { throw ProgramEnded{status}; });
    // Stays empty when the action returns without ending the program.
    std::optional<int> status;
    try {
        action();
    } catch (const ProgramEnded& ended) {
        status = ended.status;
    }
    // Clears the throwing handler so later tests do not inherit it.
    core::SetExitHandlerForTesting({});
    return status;
}

void PushWindowEvent(const mojo::Window& window, SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    // The window event id field in SDL_Event is a single byte, hence the narrowing cast.
    event.window.event = static_cast<Uint8>(id);
    // The window id sends the event to this window rather than to whichever one is active.
    event.window.windowID = SDL_GetWindowID(window.GetSdlWindow());
    SDL_PushEvent(&event);
}

void PushKey(const mojo::Window& window, Uint32 type, SDL_Keycode sym, SDL_Scancode scancode,
             bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.windowID = SDL_GetWindowID(window.GetSdlWindow());
    // The state is set to match the type, as a real SDL key event would have it.
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = scancode;
    SDL_PushEvent(&event);
}

TEST(Window, ClosingItEndsTheProgramWithStatusZero) {
    HeadlessApp app;
    PushWindowEvent(app.Window(), SDL_WINDOWEVENT_CLOSE);
    // The close is acted on inside a single Step.
    EXPECT_EQ(EndStatusOf([&] { app.App().Step(); }), 0);
}

TEST(AppInstance, QuitRequestEndsTheProgramWithStatusZero) {
    HeadlessApp app;
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    EXPECT_EQ(EndStatusOf([&] { app.App().Step(); }), 0);
}

TEST(AppInstance, EndProgramEndsWithStatusZero) {
    EXPECT_EQ(EndStatusOf([] { mojo::AppInstance::EndProgram(); }), 0);
}

struct KeyCase {
    SDL_Keycode sym;
    SDL_Scancode scancode;
    mojo::Key key;
};

TEST(AppInstance, KeyEventsReachTheKeyboardAsKeyValues) {
    HeadlessApp app;
    const KeyCase cases[] = {
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, mojo::Key::Escape},
        {SDLK_s, SDL_SCANCODE_S, mojo::Key::S},
        {SDLK_F11, SDL_SCANCODE_F11, mojo::Key::F11},
        {SDLK_F12, SDL_SCANCODE_F12, mojo::Key::F12},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, mojo::Key::Left},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, mojo::Key::Right},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, mojo::Key::LeftCtrl},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, mojo::Key::RightCtrl},
    };
    mojo::KeyboardDevice& keyboard = mojo::SystemKeyboard();
    // The keyboard is shared by the whole process, so keys left held or pending by earlier tests
    // would spoil the checks.
    keyboard.Reset();
    for (const KeyCase& c : cases) {
        PushKey(app.Window(), SDL_KEYDOWN, c.sym, c.scancode);
        app.App().Step();
        EXPECT_TRUE(keyboard.IsDown(c.key)) << static_cast<int>(c.key);
        // Step delivered the down as a fresh press, not only as held state.
        EXPECT_TRUE(keyboard.WasPressed(c.key)) << static_cast<int>(c.key);
        PushKey(app.Window(), SDL_KEYUP, c.sym, c.scancode);
        app.App().Step();
        // Each case releases its key, so the next case starts with nothing held.
        EXPECT_FALSE(keyboard.IsDown(c.key)) << static_cast<int>(c.key);
    }
}

TEST(AppInstance, MouseEventsReachTheMouse) {
    HeadlessApp app;
    mojo::MouseDevice& mouse = mojo::SystemMouse();
    mouse.Reset();
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(app.Window().GetSdlWindow());
    event.motion.x = 123;
    event.motion.y = 45;
    SDL_PushEvent(&event);
    app.App().Step();
    EXPECT_EQ(mouse.GetX(), 123);
    EXPECT_EQ(mouse.GetY(), 45);

    // Zeroes the union so that values from the motion event cannot leak into the button event's
    // fields.
    event = {};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.windowID = SDL_GetWindowID(app.Window().GetSdlWindow());
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.x = 200;
    event.button.y = 100;
    SDL_PushEvent(&event);
    app.App().Step();
    EXPECT_TRUE(mouse.IsDown(mojo::MouseButton::Left));
    EXPECT_TRUE(mouse.WasPressed(mojo::MouseButton::Left));
    EXPECT_FALSE(mouse.WasPressed(mojo::MouseButton::Right));
}

// Records what each frame's canvas starts with, and spoils the state for the next frame.
class ProbeWindow : public mojo::Window {
public:
    ProbeWindow() : mojo::Window("probe", 320, 240, mojo::WindowCentered) {}

    // Records the canvas state the frame was given, then changes color, blend and font so the next
    // frame shows whether they were reset.
    void OnRender(mojo::Canvas& canvas) override {
        ++frames;
        colorAtStart = canvas.GetColor();
        blendAtStart = canvas.GetBlendMode();
        fontAtStart = canvas.GetFont();
        canvas.SetColor({1.0f, 0.0f, 0.0f, 0.5f});
        canvas.SetBlendMode(mojo::BlendMode::Additive);
        canvas.SetFont(nullptr);
        if (keepGoing) {
            // A hook that schedules again keeps one frame due after each Step.
            mojo::CurrentApp->ScheduleRender();
        }
    }

    int frames = 0;
    bool keepGoing = false;
    core::Color colorAtStart;
    // Starts at Opaque so the check against Alpha fails if no frame wrote this field.
    mojo::BlendMode blendAtStart = mojo::BlendMode::Opaque;
    mojo::Font* fontAtStart = nullptr;
};

TEST(AppInstance, StepRendersOnlyWhenAFrameWasAskedFor) {
    mojo::AppInstance app;
    ProbeWindow window;
    EXPECT_EQ(app.ActiveWindow(), &window);
    // A new window is drawn once unasked, so the loop has a first frame to start from.
    EXPECT_TRUE(app.IsRenderScheduled());
    // Step returns true only when it drew a frame.
    EXPECT_TRUE(app.Step());
    EXPECT_EQ(window.frames, 1);
    EXPECT_FALSE(app.IsRenderScheduled());
    // Nothing was scheduled after the first frame, so Step draws nothing.
    EXPECT_FALSE(app.Step());
    EXPECT_EQ(window.frames, 1);

    app.ScheduleRender();
    EXPECT_TRUE(app.Step());
    EXPECT_EQ(window.frames, 2);
    EXPECT_FALSE(app.Step());

    // A frame hook that asks for the next frame keeps frames coming.
    window.keepGoing = true;
    app.ScheduleRender();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(app.Step());
    }
    // Two frames so far, plus one for each of the three steps, gives 5.
    EXPECT_EQ(window.frames, 5);
}

TEST(AppInstance, EveryFrameStartsWhiteWithTheDefaultFont) {
    mojo::AppInstance app;
    ProbeWindow window;
    window.keepGoing = true;
    app.ScheduleRender();
    app.Step();
    // The second frame begins right after the first one spoiled the state, so what it records
    // shows the reset between frames.
    app.Step();
    ASSERT_EQ(window.frames, 2);
    EXPECT_EQ(window.colorAtStart, core::Color::White());
    EXPECT_EQ(window.blendAtStart, mojo::BlendMode::Alpha);
    ASSERT_NE(app.GetDefaultFont(), nullptr);
    EXPECT_EQ(window.fontAtStart, app.GetDefaultFont());
}

TEST(AppInstance, DoesNotRenderAMinimisedWindow) {
    mojo::AppInstance app;
    ProbeWindow window;
    // The minimise event sits in the queue until Step handles it, before it decides whether to
    // render.
    PushWindowEvent(window, SDL_WINDOWEVENT_MINIMIZED);
    app.ScheduleRender();
    // The window is minimised and no frame is drawn, yet the scheduled render stays pending.
    EXPECT_FALSE(app.Step());
    EXPECT_TRUE(window.IsMinimized());
    EXPECT_EQ(window.frames, 0);
    // The frame asked for is still due once the window is back.
    PushWindowEvent(window, SDL_WINDOWEVENT_RESTORED);
    // Once restored, the frame scheduled earlier is drawn without being scheduled again.
    EXPECT_TRUE(app.Step());
    EXPECT_EQ(window.frames, 1);
}

}  // namespace
