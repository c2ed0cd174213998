#pragma once

#include <string_view>

namespace core {

// Writes the text and a line end to standard output and flushes at once.
void PrintLine(std::string_view text);

// Writes the program's name, ": ", the text and a line end to standard error and flushes at
// once: the one form of every message the platform layer prints on its own account.
void PrintErrorLine(std::string_view text);

}  // namespace core
