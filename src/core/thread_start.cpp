#include "core/thread_start.h"

#include <atomic>
#include <system_error>
#include <utility>

namespace core {
namespace {

// How many starts are still to be refused; negative for all of them.
std::atomic<int> gRefusals{0};

bool RefusedForTesting() {
    int left = gRefusals.load(std::memory_order_relaxed);
    while (left != 0) {
        if (left < 0 || gRefusals.compare_exchange_weak(left, left - 1)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::thread> TryStartThread(std::function<void()> work) {
    if (RefusedForTesting()) {
        return std::nullopt;
    }
    try {
        return std::thread(std::move(work));
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

void RefuseThreadStartsForTesting(int count) {
    gRefusals = count;
}

}  // namespace core
