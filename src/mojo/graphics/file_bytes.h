#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace mojo {

// The whole file, read through SDL after resolving the asset schemes; nothing when it cannot be
// opened or read.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(std::string_view path);

}  // namespace mojo
