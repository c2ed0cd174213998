#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace core {

// No asset comes near this; anything larger is damaged or not ours.
inline constexpr std::size_t kMaxFileBytes = 32u << 20;

// The whole file after resolving the asset schemes. Nothing unless the path names a regular file
// (directories, devices and FIFOs are refused, also behind symlinks) of at most kMaxFileBytes
// that could be read and held in memory.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(std::string_view path);

}  // namespace core
