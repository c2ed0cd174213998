/*
 * Pins down the order in which CParticleSysMgr::AddSystem draws from the shared random generator.
 * DrawBurst replays those draws from a seed, and each test reseeds, builds the burst and compares
 * it particle by particle. The draw after AddSystem must equal the draw after DrawBurst, which
 * proves the burst made exactly as many draws and no more. The cases cover squares, copies of a
 * small, a large and an absent image, and an unknown type.
 */
#include <gtest/gtest.h>

#include <vector>

#include "assets/image_measure.h"
#include "core/random.h"
#include "effects/particle_sys_mgr.h"
#include "support/fake_assets.h"
#include "support/headless_app.h"

namespace {

struct ExpectedParticle {
    int life;
    float vx;
    float vy;
    float rotation;
    float spin;
    float fade;
};

// A burst as the shared generator makes it: the count, then for type 2 two draws from the
// image's size, then per particle its life, vy, vx and, for type 2, rotation and spin.
std::vector<ExpectedParticle> DrawBurst(int type, const mojo::Image* image) {
    // Type 1 draws its count from 50 to 100 and any other type from 20 to 49, so an unknown type
    // still spends one draw.
    const int count = type == 1 ? static_cast<int>(core::RandomRange(50, 101))
                                : static_cast<int>(core::RandomRange(20, 50));
    std::vector<ExpectedParticle> burst;
    if (type == 2) {
        // Both results are discarded because these draws only advance the generator, and they
        // happen with a null image in the absent-image case too.
        core::RandomRange(1, ImageWidthOf(image) / 5.0f);
        core::RandomRange(1, ImageHeightOf(image) / 5.0f);
    }
    // An unknown type stops after the count draw, which is why its case expects no particles.
    if (type != 1 && type != 2) return burst;
    for (int i = 0; i < count; ++i) {
        ExpectedParticle p{};
        p.life = static_cast<int>(core::RandomRange(20, 100));
        // vy is drawn before vx, and swapping them would fail every velocity check.
        p.vy = static_cast<float>(core::RandomRange(-2, 3));
        p.vx = static_cast<float>(core::RandomRange(-2, 3));
        if (type == 2) {
            p.rotation = static_cast<float>(core::RandomRange(0, 360));
            p.spin = static_cast<float>(core::RandomRange(-4, 5));
            // For life 49, fade is 1 / 50 = 0.02.
            p.fade = static_cast<float>(1.0 / (p.life + 1));
        }
        burst.push_back(p);
    }
    return burst;
}

struct BurstCase {
    const char* label;
    int type;
    const char* imageKey;  // null: an absent image
    int minCount;
    int maxCount;
};

class ParticleDrawsTest : public ::testing::TestWithParam<BurstCase> {
protected:
    void SetUp() override {
        const BurstCase& c = GetParam();
        if (c.imageKey != nullptr) {
            image = mojo::Image::Load("asset::" + FakeAssetFolder::ImageFile(c.imageKey));
            ASSERT_NE(image, nullptr);
            image->SetHandle(core::Vec2(0.5f, 0.5f));
        }
    }

    FakeAssetFolder assets;
    HeadlessApp app;
    std::unique_ptr<mojo::Image> image;
};

TEST_P(ParticleDrawsTest, ABurstMakesItsDrawsInOrderAndNoMore) {
    const BurstCase& c = GetParam();
    // Several seeds make a chance match of a wrong order unlikely.
    for (const std::uint64_t seed : {1u, 42u, 977u}) {
        SCOPED_TRACE(seed);
        core::SeedRandom(seed);
        const std::vector<ExpectedParticle> expected = DrawBurst(c.type, image.get());
        const double nextDraw = core::RandomRange(0, 1);

        core::SeedRandom(seed);
        CParticleSysMgr mgr;
        mgr.AddSystem(c.type, 120.5f, 80.0f, image.get());
        EXPECT_EQ(core::RandomRange(0, 1), nextDraw);

        ASSERT_EQ(mgr.systems.size(), 1u);
        const CParticleSystem& burst = mgr.systems[0];
        EXPECT_EQ(burst.type, c.type);
        EXPECT_EQ(burst.image, image.get());
        ASSERT_EQ(burst.particles.size(), expected.size());
        // count is checked against the case range apart from the particles, since an unknown type
        // keeps a count of 20 to 49 but makes none.
        EXPECT_GE(burst.count, c.minCount);
        EXPECT_LE(burst.count, c.maxCount);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const CParticle& p = burst.particles[i];
            EXPECT_EQ(p.life, expected[i].life);
            EXPECT_EQ(p.vx, expected[i].vx);
            EXPECT_EQ(p.vy, expected[i].vy);
            EXPECT_EQ(p.rotation, expected[i].rotation);
            EXPECT_EQ(p.spin, expected[i].spin);
            EXPECT_EQ(p.fade, expected[i].fade);
            // Each particle starts at the burst's position with scale 1 and a life of 20 to 99.
            EXPECT_EQ(p.x, 120.5f);
            EXPECT_EQ(p.y, 80.0f);
            EXPECT_EQ(p.scale, 1.0f);
            EXPECT_GE(p.life, 20);
            EXPECT_LE(p.life, 99);
        }
    }
}

TEST_P(ParticleDrawsTest, TwoBurstsDrawInTwoBlocks) {
    const BurstCase& c = GetParam();
    core::SeedRandom(7);
    // A type 1 burst with no image comes first, so the second burst's draws must start right after
    // the first block.
    const std::vector<ExpectedParticle> first = DrawBurst(1, nullptr);
    const std::vector<ExpectedParticle> second = DrawBurst(c.type, image.get());

    core::SeedRandom(7);
    CParticleSysMgr mgr;
    mgr.AddSystem(1, 0.0f, 0.0f, nullptr);
    mgr.AddSystem(c.type, 0.0f, 0.0f, image.get());
    ASSERT_EQ(mgr.systems.size(), 2u);
    ASSERT_EQ(mgr.systems[0].particles.size(), first.size());
    ASSERT_EQ(mgr.systems[1].particles.size(), second.size());
    for (std::size_t i = 0; i < second.size(); ++i) {
        EXPECT_EQ(mgr.systems[1].particles[i].life, second[i].life);
        EXPECT_EQ(mgr.systems[1].particles[i].vx, second[i].vx);
    }
}

// Each case's label becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Types, ParticleDrawsTest,
    ::testing::Values(BurstCase{"Squares", 1, "particle1", 50, 100},
                      BurstCase{"ImageCopies", 2, "particle1", 20, 49},
                      BurstCase{"ImageCopiesOfALargeImage", 2, "bkgrndL1", 20, 49},
                      BurstCase{"ImageCopiesOfAnAbsentImage", 2, nullptr, 20, 49},
                      BurstCase{"UnknownTypeHasNoParticles", 3, "particle1", 20, 49}),
    [](const ::testing::TestParamInfo<BurstCase>& param) { return param.param.label; });

}  // namespace
