#pragma once

#include <functional>
#include <string>

namespace core {

// Opens a web address in the desktop's browser through SDL, never through a shell. The result
// is not waited for. Returns whether the request was handed on.
bool OpenUrlExternally(const std::string& url);

// Tests replace the opener so that no browser starts; an empty function restores SDL's.
void SetUrlOpenerForTesting(std::function<bool(const std::string&)> opener);

}  // namespace core
