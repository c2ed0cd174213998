#include "app/nebrix.h"

#include <cstdint>

#include "app/game_globals.h"
#include "app/hud.h"
#include "core/clock.h"
#include "core/color.h"
#include "core/local_time.h"
#include "core/random.h"
#include "effects/particle_sys_mgr.h"
#include "mojo/app/app_instance.h"
#include "mojo/graphics/canvas.h"
#include "world/entity_mgr.h"

namespace {

// The seed is the sum of the local time's parts and the millisecond clock, each time part from
// its own reading, as a 32-bit sum that wraps (added unsigned, so the wrap is defined) and is
// widened with its sign.
std::uint64_t SeedFromClock() {
    std::uint32_t sum = static_cast<std::uint32_t>(core::Time::Current().GetYear());
    sum += static_cast<std::uint32_t>(core::Time::Current().GetMonth());
    sum += static_cast<std::uint32_t>(core::Time::Current().GetDay());
    sum += static_cast<std::uint32_t>(core::Time::Current().GetHours());
    sum += static_cast<std::uint32_t>(core::Time::Current().GetMinutes());
    sum += static_cast<std::uint32_t>(core::Time::Current().GetSeconds());
    sum += static_cast<std::uint32_t>(core::ElapsedMilliseconds());
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(sum)));
}

}  // namespace

Nebrix::Nebrix() : mojo::Window("Nebrix", WindowWidth, WindowHeight, mojo::WindowCentered) {
    CurrentLevel = 1;
    gameState = StateInit;

    CreateGameManagers();
    core::SeedRandom(SeedFromClock());
}

void Nebrix::OnRender(mojo::Canvas& canvas) {
    Process();
    mojo::CurrentApp->ScheduleRender();

    canvas.ClearToColor(core::Color(0.0f, 0.0f, 0.0f, 1.0f));
    canvas.SetBlendMode(mojo::BlendMode::Premultiplied);
    BulletMgr->Render(canvas);
    ShipMgr->Render(canvas);
    ParticleSysMgr->Render(canvas);
    DrawHud(canvas, gameState);
}

int Nebrix::GetLevelFromScore(int score) {
    return score / 1000 + 1;
}
