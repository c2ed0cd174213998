/*
 * Tests core::PrintLine by pointing file descriptor 1 at a temporary file and reading that file
 * while the redirect still holds. Each line must reach the file at once, with a newline appended
 * and its bytes unchanged, UTF-8 and NULs included.
 */
#include "core/print.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Points file descriptor 1 at a file while alive; what reaches the file is what left stdout.
class StdoutToFile {
public:
    explicit StdoutToFile(std::string path) : path_(std::move(path)) {
        // Flushing first sends output buffered earlier to the real stdout, not into the file.
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // After dup2 the file is also open as descriptor 1, so the descriptor open returned can be
        // closed.
        dup2(fd, STDOUT_FILENO);
        close(fd);
    }
    ~StdoutToFile() {
        // Flushing before the restore puts any text still buffered into the file.
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
        std::remove(path_.c_str());
    }
    std::string Written() const { return ReadFile(path_); }

private:
    std::string path_;
    int saved_ = -1;
};

TEST(PrintLine, WritesUtf8AndALineEndAndFlushesAtOnce) {
    StdoutToFile capture(testing::TempDir() + "print_line_" + std::to_string(getpid()));
    core::PrintLine("Image 'asset::grafx/x.png' failed to load!");
    // Read before anything else flushes: the line must already be out.
    EXPECT_EQ(capture.Written(), "Image 'asset::grafx/x.png' failed to load!\n");
    core::PrintLine("Größe \u2713");
    // An empty string still writes a lone newline.
    core::PrintLine("");
    EXPECT_EQ(capture.Written(), "Image 'asset::grafx/x.png' failed to load!\nGröße \u2713\n\n");
}

TEST(PrintLine, KeepsEmbeddedNulBytes) {
    StdoutToFile capture(testing::TempDir() + "print_nul_" + std::to_string(getpid()));
    // The explicit length of 3 lets the NUL and the "b" after it through.
    core::PrintLine(std::string_view("a\0b", 3));
    EXPECT_EQ(capture.Written(), std::string("a\0b\n", 4));
}

}  // namespace
