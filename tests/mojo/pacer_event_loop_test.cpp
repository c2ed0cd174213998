#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/clock.h"
#include "core/program_exit.h"
#include "mojo/app/app_instance.h"
#include "mojo/app/frame_wait.h"
#include "mojo/app/window.h"

namespace {

struct ProgramEnded {
    int status;
};

// Asks for frame after frame and ends the program after the last one, noting when each frame
// began. Drawing a frame takes `drawSeconds` of manual time when the clock is manual.
class CountingWindow : public mojo::Window {
public:
    explicit CountingWindow(int lastFrame, double drawSeconds = 0.0)
        : mojo::Window("loop", 320, 240, mojo::WindowCentered),
          lastFrame_(lastFrame),
          drawSeconds_(drawSeconds) {}

    void OnRender(mojo::Canvas& /*canvas*/) override {
        frameTimes.push_back(core::ElapsedSeconds());
        if (core::IsManualClock()) {
            core::AdvanceManualClockSeconds(drawSeconds_);
        }
        if (static_cast<int>(frameTimes.size()) == lastFrame_) {
            mojo::AppInstance::EndProgram();
        }
        mojo::CurrentApp->ScheduleRender();
    }

    std::vector<double> frameTimes;

private:
    int lastFrame_;
    double drawSeconds_;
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
// would run as fast as it can draw. It must hold to 60 frames per second, on a fixed schedule
// that the time spent drawing does not shift. The manual clock stands in for the real one,
// which a busy machine would make late.
TEST(EventLoop, HoldsAnUnpacedDisplayTo60FramesPerSecond) {
    core::UseManualClock(0);
    mojo::AppInstance app;
    CountingWindow window(100, 0.002);
    // Nothing asks for the first frame: a new window is drawn unasked.
    EXPECT_EQ(RunLoopUntilItEnds(app), 0);
    core::UseSteadyClock();
    ASSERT_EQ(window.frameTimes.size(), 100u);
    // Past the frames it takes to measure, every frame begins 1/60 s after the one before.
    for (std::size_t frame = 20; frame < window.frameTimes.size(); ++frame) {
        EXPECT_NEAR(window.frameTimes[frame] - window.frameTimes[frame - 1], 1.0 / 60.0, 1e-6)
            << "frame " << frame;
    }
}

// On the real clock the wait sleeps and then spins; it never returns before its deadline,
// however busy the machine (how late it may return is load's to decide, so it is not checked).
TEST(FrameWait, NeverReturnsBeforeTheDeadlineOnTheRealClock) {
    for (const double wait : {0.0, 0.0001, 0.0003, 0.002, 1.0 / 60.0}) {
        const double deadline = mojo::SteadySeconds() + wait;
        mojo::WaitUntil(deadline);
        EXPECT_GE(mojo::SteadySeconds(), deadline) << "wait " << wait;
    }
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
