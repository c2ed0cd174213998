#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/game_globals.h"
#include "assets/image_mgr.h"
#include "assets/sound_mgr.h"
#include "core/clock.h"
#include "core/random.h"
#include "effects/particle_sys_mgr.h"
#include "support/fake_assets.h"
#include "support/headless_app.h"
#include "world/bot_mgr.h"
#include "world/entity_mgr.h"
#include "world/player_mgr.h"
#include "world/weapon_type_mgr.h"

// The game world on the real layer, headless: generated assets, an 800 by 600 window, a manual
// clock at 0, a fixed seed, every manager the world reaches, the local player registered and
// level 1.
class WorldTest : public ::testing::Test {
protected:
    explicit WorldTest(int fieldWidth = 800, int fieldHeight = 600)
        : app(fieldWidth, fieldHeight) {}

    void SetUp() override {
        core::UseManualClock(0);
        core::SeedRandom(42);
        ResetGameGlobals();
        CreateGameManagers();
        CurrentLevel = 1;
    }

    void TearDown() override {
        ResetGameGlobals();  // entities and images go while the GL context still exists
        core::UseSteadyClock();
    }

    // Rebuilds the image registry from the folder, after a test has rewritten or removed files.
    void LoadImages() { ImageMgr = std::make_unique<CImageMgr>(); }

    static mojo::Image* Img(const std::string& key) { return ImageMgr->GetImageByName(key); }

    // A live entity of that key in the ship pool.
    static std::shared_ptr<Entity> Spawn(const std::string& key, float x, float y) {
        return ShipMgr->Create(x, y, Img(key), key);
    }

    // The ship pool's player: the player's ship at (x, y), owned by the local player.
    static std::shared_ptr<Entity> PlacePlayer(float x, float y) {
        std::shared_ptr<Entity> ship = Spawn("spaceship2", x, y);
        ship->owner = LocalPlayerId;
        ship->weaponID = 4;
        ShipMgr->player = ship;
        return ship;
    }

    static std::shared_ptr<Entity> PlayerBullet(float x, float y) {
        std::shared_ptr<Entity> bullet = BulletMgr->Create(x, y, Img("bullet4"), "playerBullet");
        bullet->owner = LocalPlayerId;
        return bullet;
    }

    static std::shared_ptr<Entity> EnemyBullet(float x, float y) {
        return BulletMgr->Create(x, y, Img("Bullet5"), "Ship3GreyFighter1Bullet");
    }

    static int Score() { return PlayerMgr->GetScore(LocalPlayerId); }

    static const CSound& SoundRow(const std::string& name) {
        for (const CSound& row : SoundMgr->sounds) {
            if (row.name == name) {
                return row;
            }
        }
        throw std::out_of_range(name);
    }

    static bool IsPlaying(const std::string& name) { return SoundRow(name).channel->IsPlaying(); }

    FakeAssetFolder assets;  // before the application, which finds its font here
    HeadlessApp app;
};

// The same world in a 400 by 300 window.
class SmallFieldTest : public WorldTest {
protected:
    SmallFieldTest() : WorldTest(400, 300) {}
};
