/*
 * Tests core::EndProcess. An installed handler receives the status, and a handler that returns
 * leads to an abort. With no handler, buffered stdout is flushed and the process exits with the
 * status without running static destructors. TearDown installs an empty handler so that later
 * tests see the default behaviour.
 */
#include "core/program_exit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct ExitRequested {
    int status;
};

class EndProcessTest : public testing::Test {
protected:
    void TearDown() override { core::SetExitHandlerForTesting({}); }
};

TEST_F(EndProcessTest, InstalledHandlerReceivesTheStatus) {
    // Throwing lets the test see the status without ending the process, and the exception carries
    // control out of EndProcess.
    core::SetExitHandlerForTesting([](int status) { throw ExitRequested{status}; });
    for (int status : {0, 1, 3}) {
        try {
            core::EndProcess(status);
            FAIL() << "EndProcess returned";
        } catch (const ExitRequested& exit) {
            EXPECT_EQ(exit.status, status);
        }
    }
}

TEST_F(EndProcessTest, HandlerThatReturnsAborts) {
    // Runs in a child process: a handler that returns must not let EndProcess return normally.
    EXPECT_DEATH(
        {
            core::SetExitHandlerForTesting([](int) {});
            core::EndProcess(0);
        },
        "");
}

TEST_F(EndProcessTest, WithoutHandlerFlushesOutputAndSkipsStaticDestructors) {
    const std::string path = testing::TempDir() + "end_process_" + std::to_string(getpid());
    struct WritesOnDestruction {
        ~WritesOnDestruction() {
            std::fputs("|destructor ran", stdout);
            std::fflush(stdout);
        }
    };
    EXPECT_EXIT(
        {
            if (std::freopen(path.c_str(), "w", stdout) == nullptr) {
                // Exit code 99 tells a failed redirect apart from the 7 the test expects.
                std::_Exit(99);
            }
            static WritesOnDestruction marker;
            std::fputs("buffered text", stdout);  // no line end, no flush
            core::EndProcess(7);
        },
        testing::ExitedWithCode(7), "");
    // The parent reads the file the child wrote before it exited.
    std::ifstream in(path);
    std::ostringstream written;
    written << in.rdbuf();
    // The unflushed text being present shows stdout was flushed, and the missing "|destructor ran"
    // shows the static marker's destructor never ran.
    EXPECT_EQ(written.str(), "buffered text");
    std::remove(path.c_str());
}

}  // namespace
