/*
 * Checks that InitGameGlobals and ResetGameGlobals each drop the image, sound and player managers
 * and zero CurrentLevel and LocalPlayerId, once a headless app and fake assets have let them be
 * set.
 */
#include "app/game_globals.h"

#include <gtest/gtest.h>

#include <memory>

#include "assets/image_mgr.h"
#include "assets/sound_mgr.h"
#include "support/fake_assets.h"
#include "support/headless_app.h"
#include "world/player_mgr.h"

namespace {

// Start-up and the tests' reset both leave the state the game window begins from.
TEST(GameGlobals, InitAndResetStartFromACleanSlate) {
    for (void (*clear)() : {&InitGameGlobals, &ResetGameGlobals}) {
        FakeAssetFolder assets;
        HeadlessApp app;
        ImageMgr = std::make_unique<CImageMgr>();
        SoundMgr = std::make_unique<CSoundMgr>();
        PlayerMgr = std::make_unique<CPlayerMgr>();
        // A nonzero level and registered id make the zero checks below mean something.
        CurrentLevel = 4;
        LocalPlayerId = PlayerMgr->AddPlayer("SinglePlayer");

        clear();

        EXPECT_EQ(ImageMgr, nullptr);
        EXPECT_EQ(SoundMgr, nullptr);
        EXPECT_EQ(PlayerMgr, nullptr);
        EXPECT_EQ(CurrentLevel, 0);
        EXPECT_EQ(LocalPlayerId, 0);
    }
}

}  // namespace
