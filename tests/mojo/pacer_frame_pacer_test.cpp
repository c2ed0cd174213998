#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "mojo/app/frame_pacer.h"

namespace {

using mojo::FramePacer;

// A display for the pacer to drive: frames take `renderSeconds` to draw, and with vsync a
// present completes at the first refresh at or after the frame is drawn (refreshHz 0: no
// vsync, presents complete at once).
struct Display {
    double refreshHz;
    double renderSeconds;

    double Present(double start) const {
        const double drawn = start + renderSeconds;
        if (refreshHz <= 0.0) {
            return drawn;
        }
        return std::ceil(drawn * refreshHz - 1e-9) / refreshHz;
    }
};

// The loop: each frame starts at the pacer's deadline, or at once when that has passed.
struct Loop {
    FramePacer pacer;
    double now = 0.0;
    std::vector<double> presents;
    int limitingFrames = 0;

    void RunUntil(const Display& display, double end) {
        while (now < end) {
            const double presented = display.Present(now);
            presents.push_back(presented);
            const double next = pacer.FramePresented(presented);
            limitingFrames += pacer.IsLimiting() ? 1 : 0;
            now = std::max(presented, next);
        }
    }

    // Frames per second over the presents from `from` on.
    double RateFrom(double from) const {
        const auto first =
            std::find_if(presents.begin(), presents.end(), [from](double t) { return t >= from; });
        const auto frames = static_cast<double>(presents.end() - first) - 1.0;
        return frames / (presents.back() - *first);
    }

    double LongestGapFrom(double from) const {
        double longest = 0.0;
        for (std::size_t i = 1; i < presents.size(); ++i) {
            if (presents[i - 1] >= from) {
                longest = std::max(longest, presents[i] - presents[i - 1]);
            }
        }
        return longest;
    }
};

struct PacingCase {
    const char* name;
    Display display;
    double expectedRate;
    double longestGap;  // no frame stays on screen longer than this once settled
};

void PrintTo(const PacingCase& c, std::ostream* out) {
    *out << c.name;
}

class FramePacingTest : public testing::TestWithParam<PacingCase> {};

TEST_P(FramePacingTest, SettlesAtTheExpectedRateWithoutLongFrames) {
    Loop loop;
    loop.RunUntil(GetParam().display, 10.0);
    EXPECT_NEAR(loop.RateFrom(1.0), GetParam().expectedRate, 0.3);
    EXPECT_LE(loop.LongestGapFrom(1.0), GetParam().longestGap + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Pacer, FramePacingTest,
    testing::Values(PacingCase{"Vsync60", {60.0, 0.004}, 60.0, 1.0 / 60.0},
                    PacingCase{"Vsync59_94", {59.94, 0.004}, 59.94, 1.0 / 59.94},
                    PacingCase{"Vsync50", {50.0, 0.004}, 50.0, 1.0 / 50.0},
                    PacingCase{"Vsync75", {75.0, 0.004}, 60.0, 2.0 / 75.0},
                    PacingCase{"Vsync120", {120.0, 0.004}, 60.0, 2.0 / 120.0},
                    PacingCase{"Vsync144", {144.0, 0.002}, 60.0, 3.0 / 144.0},
                    PacingCase{"Vsync240", {240.0, 0.001}, 60.0, 5.0 / 240.0},
                    PacingCase{"NoVsyncFastRender", {0.0, 0.001}, 60.0, 1.0 / 60.0 + 0.001},
                    PacingCase{"NoVsyncSlowRender", {0.0, 0.025}, 40.0, 0.025}),
    [](const testing::TestParamInfo<PacingCase>& param) { return param.param.name; });

// At 60 Hz the pacer must never wait: a wait on top of vsync could make a frame miss its
// refresh.
TEST(FramePacer, NeverWaitsAt60Hz) {
    for (const double render : {0.001, 0.008, 0.015}) {
        Loop loop;
        loop.RunUntil({60.0, render}, 5.0);
        EXPECT_EQ(loop.limitingFrames, 0) << "render " << render;
    }
}

TEST(FramePacer, DoesNotWaitBeforeItHasMeasuredEnoughFrames) {
    FramePacer pacer;
    double now = 0.0;
    for (int i = 0; i < FramePacer::SampleCount; ++i) {
        EXPECT_LE(pacer.FramePresented(now), now) << "frame " << i;
        now += 0.001;
    }
    EXPECT_GT(pacer.FramePresented(now), now);
    EXPECT_TRUE(pacer.IsLimiting());
}

// A few quick presents while a swap chain fills up at start-up do not sway the median.
TEST(FramePacer, IgnoresAFewFastFramesAmongDisplayPeriods) {
    FramePacer pacer;
    double now = 0.0;
    for (int i = 0; i < 20; ++i) {
        now += i < 4 ? 0.001 : 1.0 / 60.0;
        EXPECT_LE(pacer.FramePresented(now), now) << "frame " << i;
    }
    EXPECT_FALSE(pacer.IsLimiting());
}

// Moved from a 144 Hz display to one of about 60 Hz (whose clock never quite matches ours), the
// pacer lets go once frames miss refreshes, and from then on every refresh shows a new frame.
TEST(FramePacer, LetsGoWhenTheDisplayTurnsOutToBe60Hz) {
    for (const double hz : {59.95, 60.0, 60.05, 60.3}) {
        for (const double render : {0.002, 0.012}) {
            Loop loop;
            loop.RunUntil({144.0, render}, 2.0);
            ASSERT_TRUE(loop.pacer.IsLimiting());
            loop.RunUntil({hz, render}, 120.0);
            EXPECT_LE(loop.LongestGapFrom(60.0), 1.0 / hz + 1e-6) << hz << " Hz, render " << render;
        }
    }
}

// After a stall the schedule starts again instead of rushing frames out to catch up.
TEST(FramePacer, DoesNotCatchUpAfterAStall) {
    Loop loop;
    const Display noVsync{0.0, 0.001};
    loop.RunUntil(noVsync, 1.0);
    ASSERT_TRUE(loop.pacer.IsLimiting());
    loop.now += 0.5;
    const std::size_t stalled = loop.presents.size();
    loop.RunUntil(noVsync, 2.0);
    for (std::size_t i = stalled + 1; i < loop.presents.size(); ++i) {
        EXPECT_GT(loop.presents[i] - loop.presents[i - 1], FramePacer::TargetPeriod * 0.9)
            << "frame " << i;
    }
}

}  // namespace
