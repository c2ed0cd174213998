/*
 * Checks that the thread-start refusal hook refuses exactly the counted TryStartThread calls,
 * refuses all of them while set to kEveryThreadStart, and lets starts through again once set back
 * to 0.
 */
#include "core/thread_start.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

class ThreadStart : public testing::Test {
protected:
    // Resets the hook after each test so refusals cannot leak into later tests.
    void TearDown() override { core::RefuseThreadStartsForTesting(0); }

    // Whether a start was given, and then that its work ran.
    bool Start() {
        std::atomic<bool> ran = false;
        auto thread = core::TryStartThread([&ran] { ran = true; });
        if (!thread) {
            return false;
        }
        thread->join();
        EXPECT_TRUE(ran);
        return true;
    }
};

TEST_F(ThreadStart, RefusesTheCountedStartsThenGivesThreadsAgain) {
    EXPECT_TRUE(Start());
    core::RefuseThreadStartsForTesting(2);
    EXPECT_FALSE(Start());
    EXPECT_FALSE(Start());
    EXPECT_TRUE(Start());

    core::RefuseThreadStartsForTesting(core::kEveryThreadStart);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Start());
    }
    core::RefuseThreadStartsForTesting(0);
    EXPECT_TRUE(Start());
}

}  // namespace
