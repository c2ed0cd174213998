#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "mojo/app/rasteriser_threads.h"
#include "support/scoped_environment.h"

namespace {

struct ThreadsCase {
    const char* name;
    std::optional<std::string> before;  // the user's setting; none when unset
    std::string after;
};

void PrintTo(const ThreadsCase& c, std::ostream* out) {
    *out << c.name;
}

class RasteriserThreads : public testing::TestWithParam<ThreadsCase> {};

// Two threads unless the user chose, whatever the choice.
TEST_P(RasteriserThreads, DefaultsToTwoAndKeepsTheUsersChoice) {
    const ThreadsCase& c = GetParam();
    // The choice is put back afterwards: later windows in this process must not get the case's.
    const ScopedEnvironment scoped(
        ScopedEnvironment::Changes{{"LP_NUM_THREADS", c.before ? c.before->c_str() : nullptr}});
    mojo::PreferFewRasteriserThreads();
    const char* value = std::getenv("LP_NUM_THREADS");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(std::string(value), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    App, RasteriserThreads,
    testing::Values(ThreadsCase{"Unset", std::nullopt, "2"}, ThreadsCase{"ChosenMore", "8", "8"},
                    ThreadsCase{"ChosenNone", "0", "0"}, ThreadsCase{"SetEmpty", "", ""}),
    [](const testing::TestParamInfo<ThreadsCase>& param) { return param.param.name; });

}  // namespace
