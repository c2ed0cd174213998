// Every input a fuzzer once crashed on, kept under regressions/<target>/, replayed through the
// call that crashed. Passing means returning at all; the sanitizer build catches the rest.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_entries.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A folder whose name is no target's fails, rather than being skipped unnoticed.
TEST(FuzzRegressions, EverySavedInputIsHandled) {
    const fs::path root = fs::path(NEBRIX_SOURCE_DIR) / "tests" / "fuzz" / "regressions";
    for (const fs::directory_entry& folder : fs::directory_iterator(root)) {
        if (!folder.is_directory()) {
            continue;
        }
        const auto entry = fuzz::EntryFor(folder.path().filename().string());
        ASSERT_NE(entry, nullptr) << folder.path();
        for (const fs::directory_entry& file : fs::directory_iterator(folder.path())) {
            SCOPED_TRACE(file.path().string());
            const std::vector<std::uint8_t> bytes = ReadAll(file.path());
            entry(bytes);
        }
    }
}

}  // namespace
