#include "core/local_time.h"

#include <gtest/gtest.h>

#include <ctime>
#include <optional>

#include "support/scoped_environment.h"

namespace {

// A zone far from UTC, so that local and universal time differ in the hour; the process's own
// zone comes back afterwards.
class LocalTime : public testing::Test {
protected:
    void SetUp() override {
        zone_.emplace(ScopedEnvironment::Changes{{"TZ", "Asia/Kathmandu"}});
        tzset();
    }
    void TearDown() override {
        zone_.reset();
        tzset();
    }

private:
    std::optional<ScopedEnvironment> zone_;
};

TEST_F(LocalTime, FieldsFollowTheLocalCalendarWithMonthsFromZero) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::time_t before = std::time(nullptr);
        const core::Time now = core::Time::Current();
        if (std::time(nullptr) != before) {
            continue;  // a second boundary passed; look again
        }
        std::tm local{};
        localtime_r(&before, &local);
        EXPECT_EQ(now.GetYear(), local.tm_year + 1900);
        EXPECT_GE(now.GetYear(), 2024);
        EXPECT_EQ(now.GetMonth(), local.tm_mon);
        EXPECT_EQ(now.GetDay(), local.tm_mday);
        EXPECT_EQ(now.GetHours(), local.tm_hour);
        EXPECT_EQ(now.GetMinutes(), local.tm_min);
        EXPECT_EQ(now.GetSeconds(), local.tm_sec);
        EXPECT_GE(now.GetMonth(), 0);
        EXPECT_LE(now.GetMonth(), 11);
        EXPECT_GE(now.GetDay(), 1);
        std::tm utc{};
        gmtime_r(&before, &utc);
        // Kathmandu is 5:45 ahead of UTC: the minutes always differ.
        EXPECT_NE(now.GetMinutes(), utc.tm_min);
        return;
    }
    FAIL() << "could not read the time within one second";
}

}  // namespace
