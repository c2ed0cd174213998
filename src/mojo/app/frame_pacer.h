#pragma once

#include <array>

namespace mojo {

// Keeps the game at no more than 60 frames per second while leaving a 60 Hz vsync alone.
// Every speed of the game is per frame, so a faster display, or a swap that does not wait for
// the display at all, would speed the game up.
//
// The pacer sees only the moments at which frames were presented. The period before a frame
// that it did not hold back measures the display (or the lack of vsync); when the median of
// recent such periods is clearly shorter than 1/60 s, it holds each frame back to a fixed
// 60 Hz schedule. Frames that come late for the schedule are not held back and so keep being
// measured: on a display that turns out to run at 60 Hz after all, their periods soon make up
// the median and the pacer lets go.
class FramePacer {
public:
    static constexpr double TargetPeriod = 1.0 / 60.0;
    // Periods below this call for the limiter: displays from about 71 Hz up, or no vsync.
    static constexpr double FastPeriod = TargetPeriod * 0.85;
    static constexpr int SampleCount = 9;

    // Call right after a frame was presented, with a steady time in seconds. Returns the time
    // before which the next frame must not start; a value not after `now` means at once.
    double FramePresented(double now);

    bool IsLimiting() const { return limiting_; }

    // Forgets the last present, e.g. after the loop idled, so that the gap is not measured.
    void Restart();

private:
    void AddSample(double period);
    double MedianSample() const;

    std::array<double, SampleCount> samples_{};
    int sampleCount_ = 0;
    int nextSample_ = 0;
    bool hasLastPresent_ = false;
    bool lastWasHeld_ = false;
    double lastPresent_ = 0.0;
    bool limiting_ = false;
    double deadline_ = 0.0;
};

}  // namespace mojo
