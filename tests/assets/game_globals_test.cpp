/*
 * Checks that NumImages and NumSounds hold 22 and 7, and that a freshly built image registry and
 * sound registry each hold exactly that many rows.
 */
#include "assets/asset_globals.h"

#include <gtest/gtest.h>

#include "assets/image_mgr.h"
#include "assets/sound_mgr.h"
#include "support/fake_assets.h"
#include "support/headless_app.h"

namespace {

TEST(GameGlobals, TableSizesMatchTheTablesTheRegistriesBuild) {
    FakeAssetFolder assets;
    HeadlessApp app;
    EXPECT_EQ(NumImages, 22);
    EXPECT_EQ(NumSounds, 7);
    EXPECT_EQ(static_cast<int>(CImageMgr().images.size()), NumImages);
    EXPECT_EQ(static_cast<int>(CSoundMgr().sounds.size()), NumSounds);
}

}  // namespace
