#pragma once

#include <string_view>

namespace core {

// Writes the text and a line end to standard output and flushes at once.
void PrintLine(std::string_view text);

}  // namespace core
