#pragma once

#include <functional>

namespace core {

// Every way out of the program goes through here, so tests can watch for it. By default the
// process exits at once with the status.
[[noreturn]] void EndProcess(int status);

// Tests install a handler, which must not return (it usually throws); an empty function
// restores the default.
void SetExitHandlerForTesting(std::function<void(int)> handler);

}  // namespace core
