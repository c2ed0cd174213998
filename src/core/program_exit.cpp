#include "core/program_exit.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>

namespace core {
namespace {

std::function<void(int)>& Handler() {
    static std::function<void(int)> handler;
    return handler;
}

}  // namespace

void EndProcess(int status) {
    if (const auto handler = Handler()) {  // a copy: the handler may replace itself
        handler(status);
        // A handler must not return; if it does, there is no sane way to continue.
        std::abort();
    }
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    // No static destructors: they would run against a GL context and audio device that are
    // already gone or still in use by the loop we are leaving.
    std::_Exit(status);
}

void SetExitHandlerForTesting(std::function<void(int)> handler) {
    Handler() = std::move(handler);
}

}  // namespace core
