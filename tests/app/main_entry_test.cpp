// The program's entry, run whole: the real event loop to the title menu and out through Escape,
// then a second call, which must return at once.

#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>

#include "app/game_globals.h"
#include "app/game_main.h"
#include "app/nebrix.h"
#include "core/program_exit.h"
#include "mojo/app/app_instance.h"
#include "mojo/app/window.h"
#include "support/fake_assets.h"
#include "support/game_harness.h"
#include "world/entity_mgr.h"

namespace {

// Ends a loop that never reaches the menu's exit: a quit event, as the desktop would send.
Uint32 QuitAfterTimeout(Uint32 /*interval*/, void* /*unused*/) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return 0;
}

TEST(MainEntry, RunsToTheMenuEndsByEscapeAndASecondCallCreatesNothing) {
    // Main runs once per process, and only this test calls it: a repeated run (--gtest_repeat)
    // has nothing left to run.
    static bool mainHasRun = false;
    if (std::exchange(mainHasRun, true)) {
        GTEST_SKIP() << "Main has run in this process already";
    }
    FakeAssetFolder assets;
    core::SetExitHandlerForTesting([](int status) { throw ProgramEnded{status}; });
    // Queued before the window exists; the menu reads the press in its first step.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    PushKeyEvent(mojo::Key::Escape, true, 0);
    PushKeyEvent(mojo::Key::Escape, false, 0);

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
    const SDL_TimerID watchdog = SDL_AddTimer(20000, QuitAfterTimeout, nullptr);
    try {
        Main();
        FAIL() << "Main returned from its event loop";
    } catch (const ProgramEnded& ended) {
        EXPECT_EQ(ended.status, 0);
    }
    SDL_RemoveTimer(watchdog);
    ASSERT_NE(mojo::CurrentApp, nullptr);
    mojo::AppInstance* const app = mojo::CurrentApp;
    mojo::Window* const window = app->ActiveWindow();
    ASSERT_NE(window, nullptr);
    const auto* game = dynamic_cast<const Nebrix*>(window);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->gameState, StateExit);  // ended from the menu, by Escape
    EXPECT_EQ(LocalPlayerId, 1);
    EXPECT_TRUE(ShipMgr->entities.empty());  // the exit cleared the menu
    const CEntityMgr* const shipMgr = ShipMgr.get();

    Main();
    EXPECT_EQ(mojo::CurrentApp, app);
    EXPECT_EQ(app->ActiveWindow(), window);
    EXPECT_EQ(ShipMgr.get(), shipMgr);

    ResetGameGlobals();  // images go while the window's context exists
    core::SetExitHandlerForTesting({});
}

}  // namespace
