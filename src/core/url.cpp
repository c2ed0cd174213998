#include "core/url.h"

#include <SDL.h>

#include <utility>

namespace core {
namespace {

std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

}  // namespace

bool OpenUrlExternally(const std::string& url) {
    if (const auto& opener = Opener()) {
        return opener(url);
    }
    // SDL hands the address to the desktop's own opener without a shell in between.
    return SDL_OpenURL(url.c_str()) == 0;
}

void SetUrlOpenerForTesting(std::function<bool(const std::string&)> opener) {
    Opener() = std::move(opener);
}

}  // namespace core
