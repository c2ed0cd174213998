#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mojo/app/app_instance.h"
#include "mojo/graphics/canvas.h"
#include "world/entity_mgr.h"
#include "world/world_fixture.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000FFu;
constexpr std::uint32_t kGreen = 0x00FF00FFu;
constexpr std::uint32_t kBlue = 0x0000FFFFu;
constexpr std::uint32_t kBlack = 0x000000FFu;

class EntityRenderTest : public WorldTest {
protected:
    void SetUp() override {
        assets.WriteImage(FakeAssetFolder::ImageFile("windowsCircle"), 100, 10, kRed);  // scale 1
        assets.WriteImage(FakeAssetFolder::ImageFile("vesta"), 128, 128, kGreen);       // scale 0.5
        assets.WriteImage(FakeAssetFolder::ImageFile("sccm"), 128, 128, kBlue);         // scale 0.5
        WorldTest::SetUp();
    }

    // Clears to black, draws the ship pool and reads the pixel back as 0xRRGGBBAA.
    std::vector<std::uint32_t> DrawAndRead(const std::vector<std::pair<int, int>>& points) {
        mojo::Canvas& canvas = app.Canvas();
        canvas.BeginFrame(app.App().GetDefaultFont());
        canvas.ClearToColor(core::Color::Black());
        ShipMgr->Render(canvas);
        std::vector<std::uint32_t> colours;
        for (const auto& [px, py] : points) {
            const std::vector<std::uint8_t> rgba = canvas.ReadPixels(px, py, 1, 1);
            colours.push_back(static_cast<std::uint32_t>(rgba[0]) << 24 |
                              static_cast<std::uint32_t>(rgba[1]) << 16 |
                              static_cast<std::uint32_t>(rgba[2]) << 8 | rgba[3]);
        }
        return colours;
    }
};

TEST_F(EntityRenderTest, DrawsLiveEntitiesInListOrderAtTheirTableScale) {
    Spawn("vesta", 200.0f, 200.0f);
    const std::shared_ptr<Entity> blue = Spawn("sccm", 200.0f, 200.0f);
    // Drawn 64 by 64 about the centre: 28 px off the centre is inside, 40 px is not.
    EXPECT_EQ(DrawAndRead({{200, 200}, {228, 200}, {240, 200}, {200, 240}}),
              (std::vector<std::uint32_t>{kBlue, kBlue, kBlack, kBlack}));

    blue->dead = true;
    EXPECT_EQ(DrawAndRead({{200, 200}, {172, 200}}), (std::vector<std::uint32_t>{kGreen, kGreen}));
}

TEST_F(EntityRenderTest, RotationIsInRadians) {
    // A 100 by 10 bar turned by 180 radians (233 degrees counter-clockwise) lies along
    // (cos 180, -sin 180) on screen, about (-0.60, 0.80); at 180 degrees it would stay level.
    const std::shared_ptr<Entity> bar = Spawn("windowsCircle", 500.0f, 300.0f);
    EXPECT_EQ(DrawAndRead({{540, 300}, {476, 332}}), (std::vector<std::uint32_t>{kRed, kBlack}));
    bar->rotation = 180.0f;
    EXPECT_EQ(DrawAndRead({{540, 300}, {476, 332}}), (std::vector<std::uint32_t>{kBlack, kRed}));
}

}  // namespace
