#pragma once

#include <functional>
#include <optional>
#include <thread>

namespace core {

// Starts `work` on a new thread, or gives nothing when the system refuses one (a process or
// address-space limit); `work` then has not run, and the caller does it on its own thread.
std::optional<std::thread> TryStartThread(std::function<void()> work);

// Tests make the next `count` starts fail as a refusing system would; kEveryThreadStart fails
// every start until this is called with 0.
inline constexpr int kEveryThreadStart = -1;
void RefuseThreadStartsForTesting(int count);

}  // namespace core
