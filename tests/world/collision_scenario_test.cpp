// A crowded field run for a few frames from a fixed seed: what is hit, in which order, and what
// it scores depends on the visit order, on one hit per bullet and entity, and on the box every
// image's table scale gives. The outcome was recorded from the plain scanning implementation;
// any faster step must reproduce it exactly.

#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "world/entity_mgr.h"
#include "world/world_fixture.h"

namespace {

constexpr std::uint64_t kSeed = 7;
constexpr int kObjects = 160;
constexpr int kBullets = 160;
constexpr int kFrames = 12;

struct Outcome {
    int score = 0;
    int lives = 0;
    int deadObjects = 0;
    int deadBullets = 0;
    int bullets = 0;  // the bullet pool's length: the player's shots reuse dead slots
    bool playerAlive = false;
    int bursts = 0;
    std::uint64_t fingerprint = 0;  // dead flags of both pools in order, every burst, next draw
    friend bool operator==(const Outcome&, const Outcome&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Outcome& o) {
        return out << "{" << o.score << ", " << o.lives << ", " << o.deadObjects << ", "
                   << o.deadBullets << ", " << o.bullets << ", " << o.playerAlive << ", "
                   << o.bursts << ", " << o.fingerprint << "u}";
    }
};

class Fingerprint {
public:
    void Add(std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ = (hash_ ^ ((value >> (byte * 8)) & 0xFFu)) * 0x100000001B3u;
        }
    }
    void Add(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Add(static_cast<std::uint64_t>(bits));
    }
    void Add(double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Add(bits);
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325u;
};

class CollisionScenarioTest : public WorldTest {
protected:
    // Objects of every kind, an image no row holds and the absent image, at random places and
    // speeds; the player's bullets fly up and the fighters' down through them.
    Outcome Play() {
        core::SeedRandom(kSeed);
        core::SetManualClock(10000);  // every weapon's delay has run out: all fire at once
        const std::vector<std::uint8_t> pixels(40 * 40 * 4, 255);
        const std::unique_ptr<mojo::Image> unlisted =
            mojo::Image::FromPixels(40, 40, pixels.data());
        unlisted->SetHandle(core::Vec2(0.5f, 0.5f));
        const std::vector<std::string> keys = {
            "meteoroid1",       "asteroid1",    "vesta",    "hVirus",
            "opensuseLg",       "redHat",       "sccm",     "windowsCircle",
            "missle1",          "bactVirusGrn", "unlisted", "absent",
            "Ship3GreyFighter1"};

        PlacePlayer(400.0f, 560.0f);
        for (int i = 0; i < kObjects; ++i) {
            const std::string& key = keys[static_cast<std::size_t>(
                core::RandomRange(0.0, static_cast<double>(keys.size())))];
            mojo::Image* image = key == "unlisted" ? unlisted.get()
                                 : key == "absent" ? nullptr
                                                   : Img(key);
            const float x = static_cast<float>(core::RandomRange(0.0, 800.0));
            const float y = static_cast<float>(core::RandomRange(0.0, 480.0));
            const std::shared_ptr<Entity> object = ShipMgr->Create(x, y, image, key);
            object->speed = static_cast<float>(core::RandomRange(0.0, 3.0));
            object->direction = 180.0f;
            if (key == "Ship3GreyFighter1") {
                object->direction = 90.0f;
                object->autoFire = true;
                object->weaponID = 5;
            }
        }
        for (int i = 0; i < kBullets; ++i) {
            const float x = static_cast<float>(core::RandomRange(0.0, 800.0));
            const float y = static_cast<float>(core::RandomRange(0.0, 400.0));
            if (core::Rnd() < 0.66) {
                const std::shared_ptr<Entity> bullet = PlayerBullet(x, y);
                bullet->speed = 8.0f;
            } else {
                const std::shared_ptr<Entity> bullet = EnemyBullet(x, y);
                bullet->direction = 180.0f;
                bullet->speed = 7.0f;
            }
        }

        for (int frame = 0; frame < kFrames; ++frame) {
            core::AdvanceManualClock(17);
            if (ShipMgr->player) {
                ShipMgr->ShootWeapon(ShipMgr->player, 0);
            }
            ShipMgr->Process();
            BulletMgr->Process();
            ShipMgr->CheckCollisions(BulletMgr->entities);
        }

        Outcome outcome;
        Fingerprint fingerprint;
        outcome.score = Score();
        outcome.lives = PlayerMgr->GetNumLives(LocalPlayerId);
        for (const auto& object : ShipMgr->entities) {
            outcome.deadObjects += object->dead ? 1 : 0;
            fingerprint.Add(static_cast<std::uint64_t>(object->dead));
        }
        for (const auto& bullet : BulletMgr->entities) {
            outcome.deadBullets += bullet->dead ? 1 : 0;
            fingerprint.Add(static_cast<std::uint64_t>(bullet->dead));
        }
        outcome.bullets = static_cast<int>(BulletMgr->entities.size());
        outcome.playerAlive = ShipMgr->player != nullptr;
        outcome.bursts = static_cast<int>(ParticleSysMgr->systems.size());
        for (const CParticleSystem& burst : ParticleSysMgr->systems) {
            fingerprint.Add(static_cast<std::uint64_t>(burst.type));
            fingerprint.Add(burst.x);
            fingerprint.Add(burst.y);
        }
        fingerprint.Add(core::Rnd());
        outcome.fingerprint = fingerprint.Value();
        InitGameGlobals();  // the entities go before the unlisted image does
        return outcome;
    }
};

TEST_F(CollisionScenarioTest, ACrowdedFieldPlaysOutAsRecorded) {
    struct Case {
        std::vector<std::string> missingImages;
        Outcome expected;
    };
    // Without missing files the absent image has no row (scale 1, no points); with some, it
    // answers for the first absent row, meteoroid1's (scale 0.6, 10 points).
    const std::vector<Case> cases = {
        {{}, {875, 3, 68, 81, 170, true, 68, 392927146081872127u}},
        {{"missle1", "meteoroid1"}, {815, 3, 67, 81, 170, true, 67, 8262824494892326908u}},
    };
    for (const Case& c : cases) {
        SetUp();
        for (const std::string& key : c.missingImages) {
            assets.Remove(FakeAssetFolder::ImageFile(key));
        }
        testing::internal::CaptureStdout();
        LoadImages();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(Play(), c.expected) << c.missingImages.size() << " images missing";
    }
}

}  // namespace
