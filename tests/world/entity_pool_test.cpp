/*
 * Checks the ship pool in ShipMgr. Create reuses the first dead slot in place, resetting its
 * fields and rebuilding the box from the new image and its table scale; when no slot is dead it
 * appends. CheckCollision compares boxes that must strictly overlap. Lookups by name, the sideways
 * move, the click test, Clear and EaseToward are covered too. Each test builds entities with the
 * WorldTest helpers and reads their fields directly.
 */
#include <memory>
#include <string>
#include <vector>

#include "world/entity_mgr.h"
#include "world/world_fixture.h"

namespace {

using EntityPoolTest = WorldTest;

TEST_F(EntityPoolTest, CreateReusesTheFirstDeadEntityInPlaceAndResetsItsFields) {
    for (int i = 0; i < 7; ++i) {
        Spawn("vesta", static_cast<float>(i), 0.0f);
    }
    // Slots 2 and 5 are dead; Create must take slot 2, the first of them, and keep the list at
    // seven.
    ShipMgr->entities[2]->dead = true;
    ShipMgr->entities[5]->dead = true;
    const std::shared_ptr<Entity> third = ShipMgr->entities[2];
    // Every field is given a value other than its default, so the reset shows on each one.
    third->speed = 3.0f;
    third->spin = 0.5f;
    third->rotation = 7.0f;
    third->direction = 90.0f;
    third->lastShotTime = 99;
    third->spawnTick = 12;
    third->weaponID = 5;
    third->owner = 1;
    third->autoFire = true;
    third->easeDivisor = 3.0f;

    const std::shared_ptr<Entity> reused =
        ShipMgr->Create(10.0f, 20.0f, Img("windowsCircle"), "windowsCircle");

    EXPECT_EQ(reused, third);
    ASSERT_EQ(ShipMgr->entities.size(), 7u);
    EXPECT_EQ(ShipMgr->entities[2], reused);
    EXPECT_EQ(reused->x, 10.0f);
    EXPECT_EQ(reused->y, 20.0f);
    EXPECT_EQ(reused->image, Img("windowsCircle"));
    EXPECT_EQ(reused->name, "windowsCircle");
    EXPECT_EQ(reused->speed, 0.0f);
    EXPECT_EQ(reused->spin, 0.0f);
    EXPECT_EQ(reused->rotation, 0.0f);
    EXPECT_EQ(reused->direction, 0.0f);
    EXPECT_EQ(reused->lastShotTime, 0);
    EXPECT_EQ(reused->spawnTick, 0);
    EXPECT_EQ(reused->weaponID, 0);
    EXPECT_EQ(reused->owner, 0);
    EXPECT_FALSE(reused->autoFire);
    EXPECT_FALSE(reused->dead);
    EXPECT_EQ(reused->easeDivisor, 3.0f);  // nothing but construction writes it
    // The box follows the new image: 64 by 64 at scale 1.
    EXPECT_FLOAT_EQ(reused->boxWidth, 51.2f);
    EXPECT_FLOAT_EQ(reused->boxHeight, 51.2f);
    // The offset is half of what the box leaves out: (64 - 51.2) / 2 = 6.4.
    EXPECT_FLOAT_EQ(reused->boxOffsetX, 6.4f);
    EXPECT_FLOAT_EQ(reused->boxOffsetY, 6.4f);

    // Slot 5 is now the only dead slot, so it is reused next and the length stays at 7.
    EXPECT_EQ(Spawn("vesta", 0.0f, 0.0f), ShipMgr->entities[5]);
    EXPECT_EQ(ShipMgr->entities.size(), 7u);
    // With no dead slot left, Create appends at index 7.
    const std::shared_ptr<Entity> appended = Spawn("vesta", 0.0f, 0.0f);
    ASSERT_EQ(ShipMgr->entities.size(), 8u);
    EXPECT_EQ(ShipMgr->entities[7], appended);
    // A newly built entity starts with 12, the divisor that EaseToward uses.
    EXPECT_EQ(appended->easeDivisor, 12.0f);
}

TEST_F(EntityPoolTest, BoxIsEightyPercentOfTheScaledImageAndCentred) {
    assets.WriteImage(FakeAssetFolder::ImageFile("vesta"), 64, 32);  // table scale 0.5
    assets.WriteImage(FakeAssetFolder::ImageFile("bullet4"), 5, 5);  // box 4 by 4, exactly
    LoadImages();
    const std::shared_ptr<Entity> object = Spawn("vesta", 100.0f, 100.0f);
    // 64 by 32 at scale 0.5 draws as 32 by 16; 80% of that is 25.6 by 12.8, and each offset is
    // half the remainder, 3.2 and 1.6.
    EXPECT_FLOAT_EQ(object->boxWidth, 25.6f);
    EXPECT_FLOAT_EQ(object->boxHeight, 12.8f);
    EXPECT_FLOAT_EQ(object->boxOffsetX, 3.2f);
    EXPECT_FLOAT_EQ(object->boxOffsetY, 1.6f);

    // The box runs from 87.2 to 112.8 across and from 93.6 to 106.4 down; a 4 by 4 probe just
    // outside each edge misses, just inside hits.
    struct Probe {
        float x;
        float y;
        bool hits;
    };
    // The probe's box is 4 wide. At 85.1 it spans 83.1 to 87.1, short of 87.2, and misses; at 85.3
    // it reaches 87.3 and hits. The other edges work the same way.
    const std::vector<Probe> probes = {
        {85.1f, 100.0f, false},  {85.3f, 100.0f, true},  {114.9f, 100.0f, false},
        {114.7f, 100.0f, true},  {100.0f, 91.5f, false}, {100.0f, 91.7f, true},
        {100.0f, 108.5f, false}, {100.0f, 108.3f, true},
    };
    for (const Probe& probe : probes) {
        const std::shared_ptr<Entity> bullet = PlayerBullet(probe.x, probe.y);
        EXPECT_EQ(ShipMgr->CheckCollision(bullet, object), probe.hits)
            << "probe at " << probe.x << ", " << probe.y;
        bullet->dead = true;
    }
}

TEST_F(EntityPoolTest, BoxesThatShareAnEdgeDoNotCollide) {
    // 80 by 40 at scale 1 gives a box of exactly 64 by 32 about the centre.
    assets.WriteImage(FakeAssetFolder::ImageFile("windowsCircle"), 80, 40);
    LoadImages();
    const std::shared_ptr<Entity> a = Spawn("windowsCircle", 100.0f, 100.0f);
    struct Case {
        float x;
        float y;
        bool collides;
    };
    // a's box runs from 68 to 132 across. b at 164 starts exactly at 132, so the two only share an
    // edge and do not collide; at 163.5 they overlap by 0.5. Both argument orders must agree.
    const std::vector<Case> cases = {
        {164.0f, 100.0f, false}, {163.5f, 100.0f, true},  {36.0f, 100.0f, false},
        {36.5f, 100.0f, true},   {100.0f, 132.0f, false}, {100.0f, 131.5f, true},
        {100.0f, 68.0f, false},  {100.0f, 68.5f, true},   {164.0f, 132.0f, false},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<Entity> b = Spawn("windowsCircle", c.x, c.y);
        EXPECT_EQ(ShipMgr->CheckCollision(a, b), c.collides) << c.x << ", " << c.y;
        EXPECT_EQ(ShipMgr->CheckCollision(b, a), c.collides) << c.x << ", " << c.y;
        b->dead = true;
    }
    // A null entity on either side gives no collision.
    EXPECT_FALSE(ShipMgr->CheckCollision(a, nullptr));
    EXPECT_FALSE(ShipMgr->CheckCollision(nullptr, a));
}

TEST_F(EntityPoolTest, PlacingAndFindingByNameIncludeDeadEntities) {
    // An unknown name yields (0, 0). When several entities share a name, the later one in the list
    // answers, so (5, 6) comes from second.
    EXPECT_EQ(ShipMgr->GetPosByName("startGame"), core::Vec2(0.0f, 0.0f));
    const std::shared_ptr<Entity> first = Spawn("startGame", 1.0f, 2.0f);
    const std::shared_ptr<Entity> other = Spawn("exit", 3.0f, 4.0f);
    const std::shared_ptr<Entity> second = Spawn("startGame", 5.0f, 6.0f);
    EXPECT_EQ(ShipMgr->GetPosByName("startGame"), core::Vec2(5.0f, 6.0f));

    second->dead = true;
    // Every entity with a matching name is moved, the dead second included.
    ShipMgr->SetPosByName("startGame", 40.0f, 50.0f);
    EXPECT_EQ(first->x, 40.0f);
    EXPECT_EQ(first->y, 50.0f);
    EXPECT_EQ(second->x, 40.0f);
    EXPECT_EQ(second->y, 50.0f);
    EXPECT_EQ(other->x, 3.0f);
    ShipMgr->SetPosByName("StartGame", 0.0f, 0.0f);  // case matters
    EXPECT_EQ(first->x, 40.0f);
    EXPECT_EQ(ShipMgr->GetPosByName("StartGame"), core::Vec2(0.0f, 0.0f));
}

TEST_F(EntityPoolTest, SidewaysMoveTestsTheBoundBeforeTheStep) {
    struct Case {
        float x;
        float direction;
        bool keepInside;
        float expectedX;
    };
    // Only 90 and 270 move. The bound is tested on x before the step: x must lie strictly between
    // 0 and the width. So 3 steps to -3, 0 and -3 stay, 799 steps to 805, and 800 stays. With
    // keepInside false, none of these cases moves.
    const std::vector<Case> cases = {
        {3.0f, 270.0f, true, -3.0f},     {-3.0f, 270.0f, true, -3.0f},
        {0.0f, 270.0f, true, 0.0f},      {799.0f, 90.0f, true, 805.0f},
        {800.0f, 90.0f, true, 800.0f},   {805.0f, 90.0f, true, 805.0f},
        {400.0f, 270.0f, false, 400.0f}, {400.0f, 90.0f, false, 400.0f},
        {400.0f, 0.0f, true, 400.0f},    {400.0f, 180.0f, true, 400.0f},
        {400.0f, 45.0f, true, 400.0f},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<Entity> ship = Spawn("spaceship2", c.x, 550.0f);
        ShipMgr->MoveEntityByDir(ship, c.direction, 6.0f, c.keepInside);
        EXPECT_EQ(ship->x, c.expectedX) << "from " << c.x << " toward " << c.direction;
        EXPECT_EQ(ship->y, 550.0f);
        ship->dead = true;
    }
    ShipMgr->MoveEntityByDir(nullptr, 270.0f, 6.0f, true);  // nothing to move
}

using SmallFieldPoolTest = SmallFieldTest;

TEST_F(SmallFieldPoolTest, SidewaysMoveStopsAtTheWindowsWidth) {
    const std::shared_ptr<Entity> ship = Spawn("spaceship2", 399.0f, 280.0f);
    // 399 is inside this window, so the ship steps to 405; 405 is not, so the second call leaves
    // it.
    ShipMgr->MoveEntityByDir(ship, 90.0f, 6.0f, true);
    EXPECT_EQ(ship->x, 405.0f);
    ShipMgr->MoveEntityByDir(ship, 90.0f, 6.0f, true);
    EXPECT_EQ(ship->x, 405.0f);
}

TEST_F(EntityPoolTest, ClickTestUsesTheUnscaledImageRectangleInListOrder) {
    // startGame 300 by 64 at (400, 300): x 250 to 550, y 268 to 332, edges included.
    Spawn("startGame", 400.0f, 300.0f);
    Spawn("exit", 400.0f, 340.0f);  // 300 by 64: y 308 to 372, under startGame's lower part
    // The click test uses vesta's full 128 px: x and y run from 36 to 164, although it is drawn at
    // half that size.
    const std::shared_ptr<Entity> vesta = Spawn("vesta", 100.0f, 100.0f);  // 128 at scale 0.5
    vesta->dead = true;

    struct Case {
        float x;
        float y;
        std::string expected;
    };
    // The rectangle is the unscaled image centred on the entity, with its edges counting as
    // inside. The first entry in list order answers, dead ones included; when nothing is hit, the
    // answer is an empty name.
    const std::vector<Case> cases = {
        {250.0f, 268.0f, "startGame"},
        {550.0f, 332.0f, "startGame"},
        {550.5f, 300.0f, ""},
        {400.0f, 320.0f, "startGame"},  // both overlap: the earlier answers
        {400.0f, 360.0f, "exit"},
        {400.0f, 372.0f, "exit"},
        {400.0f, 372.5f, ""},
        {40.0f, 40.0f, "vesta"},  // dead, and outside its drawn half-size image
        {35.5f, 100.0f, ""},
        {0.0f, 599.0f, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShipMgr->CheckClickedAll(c.x, c.y), c.expected) << c.x << ", " << c.y;
    }
    ShipMgr->Clear();
    EXPECT_EQ(ShipMgr->CheckClickedAll(400.0f, 300.0f), "");
}

TEST_F(EntityPoolTest, ClearKeepsThePlayerShipAliveThroughThePlayerReference) {
    std::weak_ptr<Entity> watch = PlacePlayer(400.0f, 550.0f);
    Spawn("vesta", 100.0f, 100.0f);
    const int rows = ShipMgr->spacecraftCount;

    // Clear empties the list, but ShipMgr->player still holds the ship; the spacecraft table and
    // its row count are left alone.
    ShipMgr->Clear();

    EXPECT_TRUE(ShipMgr->entities.empty());
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(ShipMgr->player, watch.lock());
    EXPECT_EQ(ShipMgr->player->name, "spaceship2");
    EXPECT_EQ(ShipMgr->spacecraftCount, rows);
    EXPECT_EQ(ShipMgr->spacecraftTable.size(), static_cast<std::size_t>(rows));

    // Once the player reference is dropped no holder is left, so the weak pointer expires.
    ShipMgr->player = nullptr;
    EXPECT_TRUE(watch.expired());  // no other holder: released, not leaked
}

TEST_F(EntityPoolTest, EaseTowardMovesATwelfthOfTheWay) {
    Entity entity(0.0f, 0.0f, nullptr);
    // With the default divisor of 12, the entity moves (12 - 0) / 12 = 1 across and (24 - 0) / 12
    // = 2 down.
    entity.EaseToward(12.0f, 24.0f);
    EXPECT_EQ(entity.x, 1.0f);
    EXPECT_EQ(entity.y, 2.0f);
}

}  // namespace
