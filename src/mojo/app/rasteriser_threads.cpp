#include "mojo/app/rasteriser_threads.h"

#include <cstdlib>
#include <latch>
#include <optional>
#include <thread>
#include <vector>

#include "core/thread_start.h"

namespace mojo {
namespace {

// llvmpipe's two threads, plus every thread of ours that may run while it makes them: the
// audio device's opener and OpenAL's mixer, and up to four image decoders.
constexpr int kThreadsNeeded = 2 + 2 + 4;

// Whether the system gives this many threads at once, right now. Ours run without one they are
// refused; llvmpipe, refused one of its threads, waits forever at the first frame.
bool SystemGivesThreads(int count) {
    std::latch release(1);
    std::vector<std::thread> held;
    held.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::optional<std::thread> thread = core::TryStartThread([&release] { release.wait(); });
        if (!thread) {
            break;
        }
        held.push_back(std::move(*thread));
    }
    release.count_down();
    for (std::thread& thread : held) {
        thread.join();
    }
    return static_cast<int>(held.size()) == count;
}

}  // namespace

void PreferFewRasteriserThreads() {
    // Does nothing when the variable is set, even to an empty value.
    if (std::getenv("LP_NUM_THREADS") != nullptr) {
        return;
    }
    // Where threads are scarce (a per-user process limit), llvmpipe draws on the caller's.
    setenv("LP_NUM_THREADS", SystemGivesThreads(kThreadsNeeded) ? "2" : "0", 0);
}

}  // namespace mojo
