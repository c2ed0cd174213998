/*
 * Tests core::ReadFileBytes. It reads regular files whole, with scheme paths resolved, up to and
 * including kMaxFileBytes bytes. An empty file gives an empty buffer and a missing file gives no
 * result. FIFOs, devices and directories give no result without any read. Each test gets its own
 * temporary folder, made in the constructor and removed in the destructor.
 */
#include "core/file_bytes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include "core/asset_path.h"
#include "support/not_a_file.h"

namespace fs = std::filesystem;

namespace {

class FileBytes : public testing::Test {
protected:
    // The process id in the folder name keeps test processes running in parallel apart.
    FileBytes()
        : folder_(fs::path(testing::TempDir()) / ("file-bytes-" + std::to_string(getpid()))) {
        fs::create_directories(folder_);
    }
    ~FileBytes() override { fs::remove_all(folder_); }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

private:
    fs::path folder_;
};

TEST_F(FileBytes, ReadsARegularFileWholeThroughTheSchemes) {
    // The length argument keeps the embedded NUL and the "cd" after it.
    std::ofstream(PathOf("data.bin"), std::ios::binary) << std::string("ab\0cd", 5);
    // The root points at the test folder so that "asset::data.bin" resolves to the file just
    // written; it is reset before the checks.
    core::SetAssetRootForTesting(PathOf("") + "/");
    const auto bytes = core::ReadFileBytes("asset::data.bin");
    core::SetAssetRootForTesting("");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), std::string("ab\0cd", 5));
}

TEST_F(FileBytes, ReadsAFileOfExactlyTheCap) {
    const std::string path = PathOf("largest.bin");
    std::ofstream(path, std::ios::binary).put('x');
    // resize_file pads with zero bytes to exactly the cap, leaving the first byte 'x'.
    fs::resize_file(path, core::kMaxFileBytes);
    const auto bytes = core::ReadFileBytes(path);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), core::kMaxFileBytes);
    EXPECT_EQ(bytes->front(), 'x');
}

TEST_F(FileBytes, EmptyFileIsEmptyAndMissingFileIsNothing) {
    std::ofstream(PathOf("empty.bin"));
    const auto empty = core::ReadFileBytes(PathOf("empty.bin"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    // A missing file gives no result, which differs from the empty buffer above.
    EXPECT_FALSE(core::ReadFileBytes(PathOf("missing.bin")));
}

// Opening a FIFO for reading waits for a writer, a device never ends, a directory has no bytes:
// each is "no file", found before any read.
TEST_F(FileBytes, AnythingButARegularFileIsNothingAtOnce) {
    for (const NotAFile kind : EveryNotAFile()) {
        SCOPED_TRACE(NameOf(kind));
        const std::string path = PathOf(NameOf(kind));
        MakeNotAFile(path, kind);
        // The read runs on its own thread so that a read blocked on a FIFO cannot hang the test.
        auto read = std::async(std::launch::async, [&] { return core::ReadFileBytes(path); });
        if (read.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            // Let a reader stuck on the FIFO go, so the failure is reported instead of hanging.
            close(open(path.c_str(), O_WRONLY | O_NONBLOCK));
            FAIL() << "still reading after 30 s";
        }
        EXPECT_FALSE(read.get());
        // Peak growth under 8 MiB shows that no bytes were pulled from a device's endless stream.
        EXPECT_LT(PeakMemoryGrowthMib([&] { EXPECT_FALSE(core::ReadFileBytes(path)); }), 8);
    }
}

}  // namespace
