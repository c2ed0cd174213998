#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/program_exit.h"
#include "mojo/app/app_instance.h"
#include "mojo/app/window.h"

namespace {

struct ProgramEnded {
    int status;
};

// Asks for frame after frame and ends the program after the last one, noting when each frame
// began.
class CountingWindow : public mojo::Window {
public:
    explicit CountingWindow(int lastFrame)
        : mojo::Window("loop", 320, 240, mojo::WindowCentered), lastFrame_(lastFrame) {}

    void OnRender(mojo::Canvas& /*canvas*/) override {
        frameTimes.push_back(static_cast<double>(SDL_GetPerformanceCounter()) /
                             static_cast<double>(SDL_GetPerformanceFrequency()));
        if (static_cast<int>(frameTimes.size()) == lastFrame_) {
            mojo::AppInstance::EndProgram();
        }
        mojo::CurrentApp->ScheduleRender();
    }

    std::vector<double> frameTimes;

private:
    int lastFrame_;
};

int RunLoopUntilItEnds(mojo::AppInstance& app) {
    core::SetExitHandlerForTesting([](int status) { throw ProgramEnded{status}; });
    int status = -1;
    try {
        app.RunEventLoop();
    } catch (const ProgramEnded& ended) {
        status = ended.status;
    }
    core::SetExitHandlerForTesting({});
    return status;
}

// The offscreen driver presents without waiting for any display, so without pacing the loop
// would run as fast as it can draw. It must hold to 60 frames per second.
TEST(EventLoop, HoldsAnUnpacedDisplayTo60FramesPerSecond) {
    mojo::AppInstance app;
    CountingWindow window(100);
    // Nothing asks for the first frame: a new window is drawn unasked.
    EXPECT_EQ(RunLoopUntilItEnds(app), 0);
    ASSERT_EQ(window.frameTimes.size(), 100u);
    // Past the frames it takes to measure, 60 frames take a second: never less, and not much
    // more on a busy machine.
    const double seconds = window.frameTimes[99] - window.frameTimes[39];
    EXPECT_GE(seconds, 0.97);
    EXPECT_LE(seconds, 1.25);
}

TEST(EventLoop, ClosingTheWindowEndsTheLoopWithStatusZero) {
    mojo::AppInstance app;
    CountingWindow window(1000000);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    event.window.windowID = SDL_GetWindowID(window.GetSdlWindow());
    SDL_PushEvent(&event);
    EXPECT_EQ(RunLoopUntilItEnds(app), 0);
    EXPECT_TRUE(window.frameTimes.empty());
}

}  // namespace
