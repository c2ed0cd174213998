/*
 * Checks that a test opener receives each address given to OpenUrlExternally unchanged, spaces and
 * quotes included, and that its answer is what OpenUrlExternally returns.
 */
#include "core/url.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(OpenUrl, TestOpenerReceivesTheAddressAndItsAnswerIsReturned) {
    std::vector<std::string> opened;
    bool answer = true;
    core::SetUrlOpenerForTesting([&](const std::string& url) {
        opened.push_back(url);
        return answer;
    });
    EXPECT_TRUE(core::OpenUrlExternally("https://example.org/maker"));
    answer = false;
    EXPECT_FALSE(core::OpenUrlExternally("https://example.org/a b?c=\"d\";e"));
    // Uninstalls the opener, whose lambda holds references to these locals.
    core::SetUrlOpenerForTesting({});
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/maker",
                                                "https://example.org/a b?c=\"d\";e"}));
}

}  // namespace
