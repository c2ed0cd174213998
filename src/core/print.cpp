#include "core/print.h"

#include <cstdio>
#include <string>

namespace core {
namespace {

// The name a user knows the program by, not that of an inner layer.
constexpr const char* ProgramName = "nebrix";

}  // namespace

void PrintLine(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void PrintErrorLine(std::string_view text) {
    // One write, so a line is not split by another thread's output.
    std::string line = ProgramName;
    line += ": ";
    line += text;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace core
