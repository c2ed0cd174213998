/*
 * Checks that the menu's keys come as title, start button, exit button, logo, and that
 * MenuPosition puts each at half the window width, truncated to a whole number, with fixed heights
 * of 75, 200 and 286 for the first three and the logo's centre half its height above the bottom
 * edge.
 */
#include "app/menu_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MenuLayout, CentredAcrossTheWindowWithTheLogoOnTheBottomEdge) {
    struct Case {
        int width;
        int height;
        float logoHeight;
        float centreX;
        float logoY;
    };
    // For 801 by 601 with a 45-pixel logo: x is 801 / 2 = 400, and the logo's y is 601 - 22.5 =
    // 578.5.
    const std::vector<Case> cases = {
        {800, 600, 80.0f, 400.0f, 560.0f},
        {801, 601, 45.0f, 400.0f, 578.5f},  // the half width truncates
        {1024, 768, 80.0f, 512.0f, 728.0f},
        {800, 600, 0.0f, 400.0f, 600.0f},  // an absent logo image
    };
    EXPECT_EQ(MenuKeys[0], "gameTitle");
    EXPECT_EQ(MenuKeys[1], "startGame");
    EXPECT_EQ(MenuKeys[2], "exit");
    EXPECT_EQ(MenuKeys[3], "keltLogo");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const std::vector<core::Vec2> expected = {
            {c.centreX, 75.0f}, {c.centreX, 200.0f}, {c.centreX, 286.0f}, {c.centreX, c.logoY}};
        for (std::size_t i = 0; i < MenuKeys.size(); ++i) {
            const core::Vec2 at = MenuPosition(MenuKeys[i], c.width, c.height, c.logoHeight);
            EXPECT_EQ(at.x, expected[i].x) << MenuKeys[i];
            EXPECT_EQ(at.y, expected[i].y) << MenuKeys[i];
        }
    }
}

}  // namespace
