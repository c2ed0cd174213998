#pragma once

#include <string>
#include <string_view>

namespace core {

// "asset::x" names assets/x beside the executable, "font::x" names assets/fonts/x. Any other
// path is returned unchanged. The folder comes from SDL's base path, never the working
// directory.
std::string ResolveAssetPath(std::string_view path);

// The folder that "asset::" refers to, ending in a separator.
std::string AssetRoot();

// Tests point the schemes at a folder of their own; an empty string restores the default.
void SetAssetRootForTesting(const std::string& root);

}  // namespace core
