#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/image_measure.h"
#include "world/bot_mgr.h"
#include "world/entity_mgr.h"
#include "world/spawn_draws.h"
#include "world/world_fixture.h"

namespace {

// An image whose file failed to load is null: it stands in as a 64 by 64 square that is boxed,
// hit, clicked and drawn (in grey) like any image, and nothing crashes.
class AbsentImageTest : public WorldTest {
protected:
    explicit AbsentImageTest(std::string key = "vesta") : missingKey_(std::move(key)) {}

    void SetUp() override {
        assets.Remove(FakeAssetFolder::ImageFile(missingKey_));
        testing::internal::CaptureStdout();  // the registry reports the file
        WorldTest::SetUp();
        testing::internal::GetCapturedStdout();
    }

private:
    std::string missingKey_;
};

// The only absent image, so lookups by the null image answer for the fighter's row.
class AbsentFighterImageTest : public AbsentImageTest {
protected:
    AbsentFighterImageTest() : AbsentImageTest("Ship3GreyFighter1") {}
};

TEST_F(AbsentImageTest, AnEntityWithoutImageIsBoxedHitAndClickedAsTheStandInSquare) {
    // The null image answers for the vesta row: scale 0.5, so the box is 64 * 0.5 * 0.8.
    const std::shared_ptr<Entity> ghost = Spawn("vesta", 300.0f, 300.0f);
    ASSERT_EQ(ghost->image, nullptr);
    EXPECT_FLOAT_EQ(ghost->boxWidth, 25.6f);
    EXPECT_FLOAT_EQ(ghost->boxHeight, 25.6f);
    EXPECT_FLOAT_EQ(ghost->boxOffsetX, 3.2f);

    // The click rectangle is the unscaled square, edges included.
    EXPECT_EQ(ShipMgr->CheckClickedAll(332.0f, 268.0f), "vesta");
    EXPECT_EQ(ShipMgr->CheckClickedAll(332.5f, 300.0f), "");

    const std::shared_ptr<Entity> bullet = PlayerBullet(300.0f, 300.0f);
    ShipMgr->CheckCollisions(BulletMgr->entities);
    EXPECT_TRUE(ghost->dead);
    EXPECT_TRUE(bullet->dead);
}

TEST_F(AbsentImageTest, AnEntityWithoutImageTouchesThePlayer) {
    const std::shared_ptr<Entity> ship = PlacePlayer(300.0f, 300.0f);
    Spawn("vesta", 300.0f, 300.0f);
    ShipMgr->Process();
    EXPECT_EQ(ShipMgr->player, nullptr);
    EXPECT_TRUE(ship->dead);
    EXPECT_EQ(ParticleSysMgr->systems.size(), 1u);
}

TEST_F(AbsentImageTest, AnEntityWithoutImageIsDrawnAsAGreySquareAndTheColourIsKept) {
    Spawn("vesta", 100.0f, 100.0f);  // drawn at scale 0.5: 32 by 32, from 84 to 116
    mojo::Canvas& canvas = app.Canvas();
    canvas.BeginFrame(app.App().GetDefaultFont());
    canvas.ClearToColor(core::Color(0.0f, 0.0f, 0.0f, 1.0f));
    canvas.SetColor(core::Color(1.0f, 0.0f, 0.0f, 1.0f));
    ShipMgr->Render(canvas);
    EXPECT_EQ(canvas.GetColor(), core::Color(1.0f, 0.0f, 0.0f, 1.0f));
    const auto inside = canvas.ReadPixels(100, 100, 1, 1);
    const auto outside = canvas.ReadPixels(80, 100, 1, 1);
    EXPECT_NEAR(inside[0], 128, 2);
    EXPECT_EQ(inside[0], inside[1]);
    EXPECT_EQ(outside[0], 0);
}

TEST_F(AbsentImageTest, TheFieldBoundsUseTheStandInSize) {
    struct Case {
        float x;
        float y;
        bool killed;
    };
    const float s = AbsentImageSize;
    const std::vector<Case> cases = {
        {-s, 300.0f, false},         {-s - 0.5f, 300.0f, true},  {800.0f + s, 300.0f, false},
        {800.5f + s, 300.0f, true},  {400.0f, -s, false},        {400.0f, -s - 0.5f, true},
        {400.0f, 600.0f + s, false}, {400.0f, 600.5f + s, true},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<Entity> ghost = Spawn("vesta", c.x, c.y);
        ShipMgr->Process();
        EXPECT_EQ(ghost->dead, c.killed) << c.x << ", " << c.y;
        ghost->dead = true;
    }
}

TEST_F(AbsentFighterImageTest, AFighterWithoutImageSpawnsBelowTheTopAndFiresOnItsFirstFrame) {
    const int level = 2;
    const std::uint64_t seed = SeedFor(true, level);
    core::SetManualClock(2 * (11 - level) * 95 + 1);
    core::SeedRandom(seed);
    BotMgr->Process(level);

    ASSERT_EQ(ShipMgr->entities.size(), 1u);
    const std::shared_ptr<Entity> fighter = ShipMgr->entities[0];
    EXPECT_EQ(fighter->image, nullptr);
    EXPECT_GE(fighter->y, AbsentImageSize / 2);
    EXPECT_LT(fighter->y, AbsentImageSize / 2 + 10.0f * level);
    EXPECT_TRUE(IsPlaying("ship3"));

    CurrentLevel = level;
    ShipMgr->Process();
    EXPECT_FALSE(fighter->dead);  // -50 plus its speed is within the stand-in's margin
    EXPECT_EQ(BulletMgr->entities.size(), 1u);
}

}  // namespace
