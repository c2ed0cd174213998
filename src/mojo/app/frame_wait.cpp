#include "mojo/app/frame_wait.h"

#include <SDL.h>

namespace mojo {
namespace {

constexpr double SpinSeconds = 0.0015;

}  // namespace

double SteadySeconds() {
    static const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
}

void WaitUntil(double deadline) {
    for (double left = deadline - SteadySeconds(); left > 0.0; left = deadline - SteadySeconds()) {
        if (left > SpinSeconds) {
            SDL_Delay(static_cast<Uint32>((left - SpinSeconds) * 1000.0));
        }
    }
}

}  // namespace mojo
