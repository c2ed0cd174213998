#include "mojo/app/frame_pacer.h"

#include <algorithm>

namespace mojo {

double FramePacer::FramePresented(double now) {
    if (hasLastPresent_ && !lastWasHeld_) {
        AddSample(now - lastPresent_);
    }
    hasLastPresent_ = true;
    lastPresent_ = now;

    limiting_ = sampleCount_ == SampleCount && MedianSample() < FastPeriod;
    if (!limiting_) {
        deadline_ = now;
        lastWasHeld_ = false;
        return now;
    }
    // A fixed schedule, so that an early or late frame does not shift the ones after it; when
    // far behind (a stall), start the schedule again rather than rush to catch up.
    deadline_ += TargetPeriod;
    if (deadline_ < now - TargetPeriod) {
        deadline_ = now + TargetPeriod;
    }
    lastWasHeld_ = deadline_ > now;
    return deadline_;
}

void FramePacer::Restart() {
    hasLastPresent_ = false;
    lastWasHeld_ = false;
}

void FramePacer::AddSample(double period) {
    samples_[static_cast<std::size_t>(nextSample_)] = period;
    nextSample_ = (nextSample_ + 1) % SampleCount;
    sampleCount_ = std::min(sampleCount_ + 1, SampleCount);
}

double FramePacer::MedianSample() const {
    std::array<double, SampleCount> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    return sorted[SampleCount / 2];
}

}  // namespace mojo
