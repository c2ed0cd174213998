// One playing step of the world with no hits: both pools advance one frame and every bullet is
// tested against every ship or object (the box test for each pair). N live entities face N live
// bullets; nothing moves or dies, so every iteration does the same work. time_per_pair is the
// whole step's CPU time over the N x (N + 1) pairs.
//
// And one frame of the spawner that spawns nothing, with R records kept from earlier spawns: it
// should not grow with R.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_globals.h"
#include "assets/image_mgr.h"
#include "assets/image_table.h"
#include "assets/sound_mgr.h"
#include "core/clock.h"
#include "core/random.h"
#include "effects/particle_sys_mgr.h"
#include "mojo/mojo.h"
#include "world/bot_mgr.h"
#include "world/entity_mgr.h"
#include "world/player_mgr.h"
#include "world/spawn_kinds.h"
#include "world/weapon_type_mgr.h"

namespace {

// The spawner's kinds but the fighter, which would fire.
const std::vector<std::string>& ObjectKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> objects;
        for (const char* key : SpawnKindKeys) {
            if (std::string_view(key) != FighterImageKey) objects.emplace_back(key);
        }
        return objects;
    }();
    return keys;
}

// The application, window and managers, as the game window builds them.
class World {
public:
    World() : window_("world_step", WindowWidth, WindowHeight, mojo::WindowCentered) {
        core::UseManualClock(100000);
        core::SeedRandom(1);
        ResetGameGlobals();
        CreateGameManagers();
        CurrentLevel = 1;
    }

    ~World() { ResetGameGlobals(); }

    // N objects in the upper part of the field, N player bullets in the lower part, and the
    // player's ship at the bottom edge, all at rest and clear of one another's boxes.
    static void Populate(int n) {
        ShipMgr->Clear();
        BulletMgr->Clear();
        for (int i = 0; i < n; ++i) {
            const std::string& key =
                ObjectKeys()[static_cast<std::size_t>(i) % ObjectKeys().size()];
            const float x = static_cast<float>(40 + (i % 20) * 38);
            ShipMgr->Create(x, static_cast<float>(50 + (i / 20) * 10),
                            ImageMgr->GetImageByName(key), key);
            const std::shared_ptr<Entity> bullet =
                BulletMgr->Create(x, static_cast<float>(350 + (i / 20) * 7),
                                  ImageMgr->GetImageByName(PlayerBulletImageKey), "playerBullet");
            bullet->owner = LocalPlayerId;
        }
        const std::shared_ptr<Entity> ship = ShipMgr->Create(
            400.0f, 570.0f, ImageMgr->GetImageByName(PlayerShipImageKey), PlayerShipImageKey);
        ship->owner = LocalPlayerId;
        ShipMgr->player = ship;
    }

    static bool AllAlive() {
        for (const auto* pool : {ShipMgr.get(), BulletMgr.get()}) {
            for (const auto& entity : pool->entities) {
                if (entity->dead) {
                    return false;
                }
            }
        }
        return ShipMgr->player != nullptr;
    }

private:
    mojo::AppInstance app_;
    mojo::Window window_;
};

// One for the whole program: the application and its window are made once.
void UseWorld() {
    static World world;
}

void BM_WorldStep(benchmark::State& state) {
    UseWorld();
    const int n = static_cast<int>(state.range(0));
    World::Populate(n);

    for (auto _ : state) {
        ShipMgr->Process();
        BulletMgr->Process();
        ShipMgr->CheckCollisions(BulletMgr->entities);
    }

    if (!World::AllAlive()) {
        state.SkipWithError("an entity died: the step did not repeat the same work");
    }
    const double pairs = static_cast<double>(n) * (n + 1);
    state.counters["pairs"] = pairs;
    // Inverted, a rate of pairs per second is the time per pair (printed as e.g. "4.2ns").
    state.counters["time_per_pair"] = benchmark::Counter(
        pairs, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_WorldStep)
    ->Arg(20)
    ->Arg(100)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_SpawnerFrame(benchmark::State& state) {
    UseWorld();
    const auto records = static_cast<std::size_t>(state.range(0));
    core::SetManualClock(100000);
    BotMgr = std::make_unique<CBotMgr>();
    for (std::size_t i = 0; i < records; ++i) {
        BotMgr->bots.emplace_back("Computer Bot", nullptr, 2);
    }
    BotMgr->ResetSpawnClock(10);  // the next spawn is two ticks away: none in this frame

    for (auto _ : state) {
        BotMgr->Process(10);
    }

    if (BotMgr->bots.size() != records || BotMgr->activeBots != static_cast<int>(records)) {
        state.SkipWithError("the frame spawned or miscounted");
    }
    state.counters["records"] = static_cast<double>(records);
}

BENCHMARK(BM_SpawnerFrame)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kNanosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    mojo::InitMojoModule();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
