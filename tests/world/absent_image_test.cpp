#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "world/bot_mgr.h"
#include "world/entity_mgr.h"
#include "world/world_fixture.h"

namespace {

// An image whose file failed to load is null: it measures 0 by 0, never collides, is never
// clicked or drawn, and nothing crashes.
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

TEST_F(AbsentImageTest, AnEntityWithoutImageHasAnEmptyBoxAndIsNeverHitOrClicked) {
    const std::shared_ptr<Entity> ghost = Spawn("vesta", 300.0f, 300.0f);
    ASSERT_EQ(ghost->image, nullptr);
    EXPECT_EQ(ghost->boxWidth, 0.0f);
    EXPECT_EQ(ghost->boxHeight, 0.0f);
    EXPECT_EQ(ghost->boxOffsetX, 0.0f);
    EXPECT_EQ(ghost->boxOffsetY, 0.0f);

    const std::shared_ptr<Entity> bullet = PlayerBullet(300.0f, 300.0f);
    ShipMgr->CheckCollisions(BulletMgr->entities);
    EXPECT_FALSE(ghost->dead);
    EXPECT_FALSE(bullet->dead);
    EXPECT_EQ(ShipMgr->CheckClickedAll(300.0f, 300.0f), "");

    const std::shared_ptr<Entity> ship = PlacePlayer(300.0f, 300.0f);
    ShipMgr->Process();
    EXPECT_EQ(ShipMgr->player, ship);
    EXPECT_TRUE(ParticleSysMgr->systems.empty());

    app.Canvas().BeginFrame(app.App().GetDefaultFont());
    ShipMgr->Render(app.Canvas());
    app.Canvas().Flush();
}

TEST_F(AbsentImageTest, TheFieldBoundsHaveNoMargin) {
    struct Case {
        float x;
        float y;
        bool killed;
    };
    const std::vector<Case> cases = {
        {0.0f, 300.0f, false},   {-0.5f, 300.0f, true},  {800.0f, 300.0f, false},
        {800.5f, 300.0f, true},  {400.0f, 0.0f, false},  {400.0f, -0.5f, true},
        {400.0f, 600.0f, false}, {400.0f, 600.5f, true},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<Entity> ghost = Spawn("vesta", c.x, c.y);
        ShipMgr->Process();
        EXPECT_EQ(ghost->dead, c.killed) << c.x << ", " << c.y;
        ghost->dead = true;
    }
}

TEST_F(AbsentFighterImageTest, AFighterWithoutImageSpawnsNearTheTopAndLeavesOnItsFirstFrame) {
    const int level = 2;
    std::uint64_t seed = 1;
    for (;; ++seed) {
        core::SeedRandom(seed);
        core::RandomBelow(800.0);
        if (static_cast<int>(core::RandomRange(1.0, 12.0)) == 10) {
            break;
        }
    }
    core::SetManualClock(2 * (11 - level) * 95 + 1);
    core::SeedRandom(seed);
    BotMgr->Process(level);

    ASSERT_EQ(ShipMgr->entities.size(), 1u);
    const std::shared_ptr<Entity> fighter = ShipMgr->entities[0];
    EXPECT_EQ(fighter->image, nullptr);
    EXPECT_GE(fighter->y, 0.0f);
    EXPECT_LT(fighter->y, 20.0f);
    EXPECT_TRUE(IsPlaying("ship3"));

    CurrentLevel = level;
    ShipMgr->Process();
    EXPECT_TRUE(fighter->dead);  // -50 plus its speed is left of 0
    EXPECT_FALSE(IsPlaying("ship3"));
    EXPECT_EQ(BulletMgr->entities.size(), 1u);  // it still fired on its way out
}

}  // namespace
