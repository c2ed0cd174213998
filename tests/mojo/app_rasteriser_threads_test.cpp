#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/thread_start.h"
#include "mojo/app/rasteriser_threads.h"
#include "support/scoped_environment.h"

namespace {

struct ThreadsCase {
    const char* name;
    std::optional<std::string> before;  // the user's setting; none when unset
    int refusedStarts;                  // threads the system refuses, or kEveryThreadStart
    std::string after;
};

void PrintTo(const ThreadsCase& c, std::ostream* out) {
    *out << c.name;
}

class RasteriserThreads : public testing::TestWithParam<ThreadsCase> {};

// Two threads unless the user chose, whatever the choice; none where the system would refuse
// llvmpipe a thread, since it then hangs at its first frame.
TEST_P(RasteriserThreads, DefaultsToTwoAndKeepsTheUsersChoice) {
    const ThreadsCase& c = GetParam();
    core::RefuseThreadStartsForTesting(c.refusedStarts);
    // The choice is put back afterwards: later windows in this process must not get the case's.
    const ScopedEnvironment scoped(
        ScopedEnvironment::Changes{{"LP_NUM_THREADS", c.before ? c.before->c_str() : nullptr}});
    mojo::PreferFewRasteriserThreads();
    core::RefuseThreadStartsForTesting(0);
    const char* value = std::getenv("LP_NUM_THREADS");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(std::string(value), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    App, RasteriserThreads,
    testing::Values(ThreadsCase{"Unset", std::nullopt, 0, "2"},
                    ThreadsCase{"UnsetOneThreadRefused", std::nullopt, 1, "0"},
                    ThreadsCase{"UnsetNoThreads", std::nullopt, core::kEveryThreadStart, "0"},
                    ThreadsCase{"ChosenMore", "8", 0, "8"}, ThreadsCase{"ChosenNone", "0", 0, "0"},
                    ThreadsCase{"ChosenWithNoThreads", "4", core::kEveryThreadStart, "4"},
                    ThreadsCase{"SetEmpty", "", 0, ""}),
    [](const testing::TestParamInfo<ThreadsCase>& param) { return param.param.name; });

}  // namespace
