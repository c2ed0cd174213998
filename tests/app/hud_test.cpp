// The heads-up display: its two layouts with the default font's measures, and the texts drawn
// where the layout puts them.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/game_globals.h"
#include "app/hud.h"
#include "mojo/graphics/font.h"
#include "support/fake_assets.h"
#include "support/headless_app.h"
#include "world/player_mgr.h"

namespace {

// SetUp resets the globals and adds one player at level 1, and TearDown resets them again; every
// test relies on the headless app's default font, which SetUp requires to exist.
class Hud : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameGlobals();
        PlayerMgr = std::make_unique<CPlayerMgr>();
        LocalPlayerId = PlayerMgr->AddPlayer("SinglePlayer");
        CurrentLevel = 1;
        ASSERT_NE(app.App().GetDefaultFont(), nullptr);
    }
    void TearDown() override { ResetGameGlobals(); }

    // Writes the one player SetUp added, bypassing PlayerMgr's own score and life methods.
    static void SetPlayer(int score, int lives) {
        PlayerMgr->players[0].score = score;
        PlayerMgr->players[0].lives = lives;
    }
    const mojo::Font& Font() { return *app.App().GetDefaultFont(); }
    float Width(const std::string& text) { return Font().MeasureTextWidth(text); }

    FakeAssetFolder assets;
    HeadlessApp app;
};

TEST_F(Hud, PlayLayoutRunsAlongTheBottomEdge) {
    struct Case {
        int width;
        int height;
        int score;
        int lives;
        int level;
    };
    const std::vector<Case> cases = {
        {800, 600, 0, 3, 1},
        {800, 600, -100, 12, 10},  // a minus sign, a wider lives number
        {801, 601, 4321, 0, 5},
        {1024, 768, 99999, 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " score " << c.score);
        SetPlayer(c.score, c.lives);
        CurrentLevel = c.level;
        const float lineHeight = Font().GetHeight();
        // Every text of the play layout shares this y, one line height above the bottom edge.
        const float y = static_cast<float>(c.height) - lineHeight;
        // Playing and dying share one layout.
        for (const int state : {StatePlaying, StatePlayerDying}) {
            const std::vector<HudText> texts = HudLayout(state, c.width, c.height, Font());
            ASSERT_EQ(texts.size(), 4u);
            const std::string lives = "Lives: " + std::to_string(c.lives);
            const float livesX = texts[3].x;
            EXPECT_EQ(texts[0].text, "Score: ");
            EXPECT_EQ(texts[1].text, std::to_string(c.score));
            EXPECT_EQ(texts[2].text, "Level: " + std::to_string(c.level));
            EXPECT_EQ(texts[3].text, lives);
            EXPECT_EQ(texts[0].x, 0.0f);
            EXPECT_EQ(texts[1].x, Width("Score: "));
            EXPECT_EQ(texts[2].x, static_cast<float>(c.width / 2));  // 400 for 801
            // Ends at the right edge, its left edge on a whole pixel.
            EXPECT_EQ(livesX, std::floor(livesX));
            // These two bounds put the lives text's end within the last pixel column: were it 57.3
            // wide in an 800 window, only x 742 would do, ending at 799.3.
            EXPECT_LE(livesX + Width(lives), static_cast<float>(c.width));
            EXPECT_GT(livesX + Width(lives), static_cast<float>(c.width - 1));
            for (const HudText& text : texts) {
                EXPECT_EQ(text.y, y);
                // Only the centred level text takes half handles; the rest are placed by their
                // top-left corner.
                const float handle = &text == &texts[2] ? 0.5f : 0.0f;
                EXPECT_EQ(text.handleX, handle);
                EXPECT_EQ(text.handleY, handle);
            }
        }
    }
}

TEST_F(Hud, GameOverLayoutCentresItsTexts) {
    SetPlayer(-300, 0);
    const float lineHeight = Font().GetHeight();
    // At 801 by 601 both halves truncate to 400 and 300; the score line sits one line below the
    // title, and the restart prompt's centre one line height above the bottom.
    const std::vector<HudText> texts = HudLayout(StateGameOver, 801, 601, Font());
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Game Over");
    EXPECT_EQ(texts[0].y, 300.0f);
    EXPECT_EQ(texts[1].text, "Score: -300");
    EXPECT_EQ(texts[1].y, 300.0f + lineHeight);
    EXPECT_EQ(texts[2].text, "Click to Restart");
    EXPECT_EQ(texts[2].y, 601.0f - lineHeight);
    for (const HudText& text : texts) {
        EXPECT_EQ(text.x, 400.0f);
        EXPECT_EQ(text.handleX, 0.5f);
        EXPECT_EQ(text.handleY, 0.5f);
    }
}

TEST_F(Hud, OtherStatesShowNoText) {
    // In none of these states does the layout produce any text.
    for (const int state : {StateInit, StateMenu, StateStartGame, StateLoadLevel, StateExit}) {
        EXPECT_TRUE(HudLayout(state, 800, 600, Font()).empty()) << "state " << state;
    }
}

TEST_F(Hud, DrawsWhiteTextWhereTheLayoutPutsIt) {
    SetPlayer(1234, 3);
    mojo::Canvas& canvas = app.Canvas();
    canvas.ClearToColor(core::Color(0.0f, 0.0f, 0.0f, 1.0f));
    DrawHud(canvas, StatePlaying);
    const std::vector<std::uint8_t> pixels = canvas.ReadPixels(0, 0, 800, 600);
    // The columns that hold a bright pixel in the bottom line, and the rows above it.
    const int lineTop = 600 - static_cast<int>(Font().GetHeight());
    // Tests the first byte of a pixel's four: white text sets it above 128, the black clear does
    // not.
    auto bright = [&](int x, int y) {
        return pixels[(static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)) * 4] > 128;
    };
    int leftmost = 800;
    int rightmost = -1;
    for (int y = lineTop; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            if (bright(x, y)) {
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
        }
    }
    EXPECT_LE(leftmost, 2);     // "Score: " from the left edge
    EXPECT_GE(rightmost, 790);  // "Lives: 3" up to the right edge
    // The level text, half a line higher, reaches above the line; nothing else does.
    int aboveLeft = 800;
    int aboveRight = -1;
    for (int y = 0; y < lineTop; ++y) {
        for (int x = 0; x < 800; ++x) {
            if (bright(x, y)) {
                aboveLeft = std::min(aboveLeft, x);
                aboveRight = std::max(aboveRight, x);
            }
        }
    }
    const float levelWidth = Width("Level: 1");
    // Glyphs lie inside their advances: the text starts at its left edge and ends before its
    // right one.
    EXPECT_NEAR(aboveLeft, 400.0f - levelWidth / 2.0f, 3.0f);
    EXPECT_LE(aboveRight, 400.0f + levelWidth / 2.0f);
    EXPECT_GT(aboveRight, 400.0f + levelWidth / 4.0f);
}

}  // namespace
