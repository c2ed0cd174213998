#include "core/asset_path.h"

#include <SDL.h>

namespace core {
namespace {

constexpr std::string_view kAssetScheme = "asset::";
constexpr std::string_view kFontScheme = "font::";

std::string& TestingRoot() {
    static std::string root;
    return root;
}

std::string DefaultRoot() {
    static const std::string root = [] {
        std::string base;
        if (char* path = SDL_GetBasePath()) {
            base = path;  // SDL ends it with a separator
            SDL_free(path);
        }
        return base + "assets/";
    }();
    return root;
}

std::string WithTrailingSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') {
        folder += '/';
    }
    return folder;
}

// True when some segment of the relative path is "..", which could lead out of the folder.
bool ClimbsOut(std::string_view relative) {
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = relative.size();
        }
        if (relative.substr(start, end - start) == "..") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

std::string Below(const std::string& folder, std::string_view relative) {
    // An empty result names no file, so every load of it fails cleanly.
    if (ClimbsOut(relative)) {
        return {};
    }
    return folder + std::string(relative);
}

}  // namespace

std::string AssetRoot() {
    const std::string& testing = TestingRoot();
    return testing.empty() ? DefaultRoot() : testing;
}

std::string ResolveAssetPath(std::string_view path) {
    if (path.starts_with(kAssetScheme)) {
        return Below(AssetRoot(), path.substr(kAssetScheme.size()));
    }
    if (path.starts_with(kFontScheme)) {
        return Below(AssetRoot() + "fonts/", path.substr(kFontScheme.size()));
    }
    return std::string(path);
}

void SetAssetRootForTesting(const std::string& root) {
    TestingRoot() = WithTrailingSeparator(root);
}

}  // namespace core
