/*
 * Draws single particles and whole bursts onto a headless canvas and reads pixels back to see what
 * was lit. The fixture loads the particle image from the FakeAssetFolder with its handle at the
 * centre, FreshFrame starts each drawing on a black frame, and Lit and AllDark treat any nonzero
 * red, green or blue as drawn.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/random.h"
#include "effects/particle_sys_mgr.h"
#include "mojo/app/app_instance.h"
#include "support/fake_assets.h"
#include "support/headless_app.h"

namespace {

class ParticleRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        particleImage = mojo::Image::Load("asset::" + FakeAssetFolder::ImageFile("particle1"));
        // A fatal failure in SetUp keeps the test body from running, so no test draws with a null
        // image.
        ASSERT_NE(particleImage, nullptr);
        particleImage->SetHandle(core::Vec2(0.5f, 0.5f));
    }

    mojo::Canvas& FreshFrame() {
        mojo::Canvas& canvas = app.Canvas();
        canvas.BeginFrame(app.App().GetDefaultFont());
        canvas.ClearToColor(core::Color::Black());
        return canvas;
    }

    bool Lit(int x, int y) {
        const std::vector<std::uint8_t> rgba = app.Canvas().ReadPixels(x, y, 1, 1);
        // The bytes are promoted to int before adding, so the sum cannot wrap.
        return rgba[0] + rgba[1] + rgba[2] > 0;
    }

    bool AllDark(int x, int y, int width, int height) {
        const std::vector<std::uint8_t> rgba = app.Canvas().ReadPixels(x, y, width, height);
        // ReadPixels gives four bytes per pixel, so stepping by 4 visits each pixel once and skips
        // alpha.
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            if (rgba[i] + rgba[i + 1] + rgba[i + 2] > 0) return false;
        }
        return true;
    }

    static CParticleSystem OneParticle(int type, mojo::Image* image, float x, float y, int life,
                                       float scale) {
        CParticleSystem burst;
        burst.type = type;
        burst.image = image;
        // Zero velocity, and Render is called without Process, so the particle is drawn at exactly
        // the given point, life and scale.
        burst.particles.emplace_back(x, y, 0.0f, 0.0f, core::Color(196, 223, 168, 1), life, scale);
        return burst;
    }

    // In this order the asset folder is built before the app, and the image is destroyed before
    // both.
    FakeAssetFolder assets;
    HeadlessApp app;
    std::unique_ptr<mojo::Image> particleImage;
};

TEST_F(ParticleRenderTest, ASquareIsTwoByTwoAtItsCornerAndTheColourComesBack) {
    mojo::Canvas& canvas = FreshFrame();
    const core::Color before(0.2f, 0.4f, 0.6f, 1.0f);
    canvas.SetColor(before);
    OneParticle(1, nullptr, 10.0f, 20.0f, 5, 1.0f).Render(canvas);
    EXPECT_EQ(canvas.GetColor(), before);
    EXPECT_TRUE(Lit(10, 20));
    // A square with its corner at (10, 20) covers x 10 to 11 and y 20 to 21; the neighbours
    // checked below lie just outside it.
    EXPECT_TRUE(Lit(11, 21));
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{9, 20}, {12, 20}, {10, 19}, {10, 22}}) {
        EXPECT_FALSE(Lit(x, y)) << x << "," << y;
    }
}

TEST_F(ParticleRenderTest, AParticleWithNoLifeLeftIsNotDrawn) {
    for (const int type : {1, 2}) {
        mojo::Canvas& canvas = FreshFrame();
        // Life 0 draws nothing for either type, even with an image available.
        OneParticle(type, particleImage.get(), 40.0f, 40.0f, 0, 1.0f).Render(canvas);
        EXPECT_TRUE(AllDark(20, 20, 40, 40)) << "type " << type;
    }
}

TEST_F(ParticleRenderTest, AnImageCopyIsCentredAndScaled) {
    mojo::Canvas& canvas = FreshFrame();
    OneParticle(2, particleImage.get(), 50.0f, 50.0f, 5, 0.5f).Render(canvas);
    EXPECT_TRUE(Lit(50, 50));
    EXPECT_TRUE(Lit(46, 46));
    EXPECT_FALSE(Lit(44, 50));  // 16 pixels at half scale reach 4 either side
    EXPECT_FALSE(Lit(55, 50));
}

TEST_F(ParticleRenderTest, ABurstWithAnAbsentImageRunsButDrawsNothing) {
    core::SeedRandom(9);
    CParticleSysMgr mgr;
    mgr.AddSystem(2, 100.0f, 100.0f, nullptr);
    ASSERT_FALSE(mgr.systems[0].particles.empty());
    for (int step = 0; step < 5; ++step) {
        mgr.Process();
        mgr.Render(FreshFrame());
        EXPECT_TRUE(AllDark(0, 0, 200, 200));
    }
    // With no image the burst still steps and is still active after five steps.
    EXPECT_EQ(mgr.GetNumActive(), 1);
}

TEST_F(ParticleRenderTest, ANewBurstIsDrawnAtItsPointAndNothingAfterKillAll) {
    core::SeedRandom(9);
    CParticleSysMgr mgr;
    mgr.AddSystem(1, 100.0f, 100.0f, nullptr);
    mgr.AddSystem(2, 200.0f, 100.0f, particleImage.get());
    mgr.Render(FreshFrame());
    EXPECT_TRUE(Lit(100, 100));
    EXPECT_TRUE(Lit(200, 100));
    mgr.KillAll();
    mgr.Render(FreshFrame());
    // The region from (80, 80), 140 by 40 pixels, covers both burst points at y 100.
    EXPECT_TRUE(AllDark(80, 80, 140, 40));
}

}  // namespace
