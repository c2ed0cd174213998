// The game-state machine: the prologue every step shares, the title menu, starting a game,
// loading the level, the game-over screen and the exit.

#include <string>

#include "app/game_globals.h"
#include "app/menu_layout.h"
#include "app/nebrix.h"
#include "app/settings.h"
#include "assets/image_measure.h"
#include "assets/image_mgr.h"
#include "assets/image_table.h"
#include "assets/sound_mgr.h"
#include "assets/sound_table.h"
#include "core/url.h"
#include "effects/background_mgr.h"
#include "effects/field.h"
#include "mojo/app/app_instance.h"
#include "mojo/input/keyboard.h"
#include "mojo/input/mouse.h"
#include "world/bot_mgr.h"
#include "world/entity_mgr.h"
#include "world/player_mgr.h"
#include "world/weapon_type_mgr.h"

// Reads the mouse and checks F11 before dispatching, so both happen in every state. At most one
// state handler then runs per step, chosen by gameState as it stands after the toggle.
void Nebrix::Process() {
    mojo::MouseDevice& mouse = mojo::SystemMouse();
    mouseX = static_cast<float>(mouse.GetX());
    mouseY = static_cast<float>(mouse.GetY());
    // Checked before the dispatch, so ToggleFullscreen repositions things for the state this step
    // began in, before its handler can change it.
    if (mojo::SystemKeyboard().WasPressed(mojo::Key::F11, false)) {
        ToggleFullscreen();
    }

    if (gameState == StateInit) {
        BuildMenu();
    } else if (gameState == StateMenu) {
        ProcessMenu();
    } else if (gameState == StateStartGame) {
        // Start only forwards. A click on Start in one step sets StateStartGame, the next step
        // sets StateLoadLevel, and the step after that loads the level.
        gameState = StateLoadLevel;
    } else if (gameState == StateLoadLevel) {
        ProcessLoadLevel();
    } else if (gameState == StatePlaying) {
        ProcessPlaying();
    } else if (gameState == StatePlayerDying) {
        ProcessPlayerDying();
    } else if (gameState == StateGameOver) {
        ProcessGameOver();
    } else if (gameState == StateExit) {
        ProcessExit();
    }
}

// The size is readable right after the switch, so the menu or the ship is placed for the new
// field in this same step. Everything else keeps its place.
void Nebrix::ToggleFullscreen() {
    mojo::Window* window = GetWindow();
    if (window->IsFullscreen()) {
        window->LeaveFullscreen();
    } else {
        window->EnterDesktopFullscreen();
    }

    const int width = FieldWidth();
    const int height = FieldHeight();
    // Menu images are moved by their key names rather than recreated; after a switch to a
    // 1920-wide field each one is centred at x 960.
    if (gameState == StateMenu) {
        const float logoHeight = ImageHeightOf(ImageMgr->GetImageByName(LogoImageKey));
        for (std::string_view key : MenuKeys) {
            const core::Vec2 at = MenuPosition(key, width, height, logoHeight);
            ShipMgr->SetPosByName(std::string(key), at.x, at.y);
        }
    }
    if (gameState == StatePlaying && ShipMgr->player) {
        const mojo::Image* ship = ImageMgr->GetImageByName(PlayerShipImageKey);
        float x = ShipMgr->player->x;
        // Only an x past the new right edge is pulled in. Leaving fullscreen at x 1500 into an
        // 800-wide field, with an absent 64-pixel image, gives 800 - 32 = 768. The y is always
        // reset, so the ship sits on the new bottom edge.
        if (x > static_cast<float>(width)) {
            x = static_cast<float>(width) - ImageWidthOf(ship) * 0.5f;
        }
        ShipMgr->SetPosByName(PlayerShipImageKey, x,
                              static_cast<float>(height) - ImageHeightOf(ship) * 0.5f);
    }
}

// Each MenuKeys entry becomes a pool entity named by its key, which is what CheckClickedAll hands
// back in ProcessMenu. Switching to StateMenu at once keeps the menu from being built twice.
void Nebrix::BuildMenu() {
    const int width = FieldWidth();
    const int height = FieldHeight();
    const float logoHeight = ImageHeightOf(ImageMgr->GetImageByName(LogoImageKey));
    for (std::string_view key : MenuKeys) {
        const std::string name(key);
        mojo::Image* image = ImageMgr->GetImageByName(name);
        const core::Vec2 at = MenuPosition(key, width, height, logoHeight);
        ShipMgr->Create(at.x, at.y, image, name);
    }
    gameState = StateMenu;
}

void Nebrix::ProcessMenu() {
    mojo::MouseDevice& mouse = mojo::SystemMouse();
    if (mouse.WasPressed(mojo::MouseButton::Left)) {
        // An empty name means the click hit no entity, so no sound plays and the state stays.
        const std::string name = ShipMgr->CheckClickedAll(static_cast<float>(mouse.GetX()),
                                                          static_cast<float>(mouse.GetY()));
        if (!name.empty()) {
            SoundMgr->StartSoundByName(MenuClickSound, false);
            if (name == ExitImageKey) {
                gameState = StateExit;
            }
            if (name == StartGameImageKey) {
                CurrentLevel = 1;
                gameState = StateStartGame;
            }
            if (name == TitleImageKey) {
                core::OpenUrlExternally(MakerSiteUrl);
            }
            if (name == LogoImageKey) {
                core::OpenUrlExternally(CompanySiteUrl);
            }
        }
    }
    // Read after the click, so an Escape pending in the same step wins over "startGame".
    if (mojo::SystemKeyboard().WasPressed(mojo::Key::Escape, false)) {
        gameState = StateExit;
    }
    ShipMgr->Process();
}

void Nebrix::ProcessLoadLevel() {
    // Removes the menu entities before the level adds the player ship to the same pool.
    ShipMgr->Clear();
    LoadLevel(CurrentLevel);
    gameState = StatePlaying;
}

void Nebrix::ProcessGameOver() {
    // Behind the texts the world goes on at the last level, without collisions or bursts.
    BackGroundMgr->Update();
    ShipMgr->Process();
    BulletMgr->Process();
    BotMgr->Process(CurrentLevel);
    // Any left click leaves; ResetToTitle sets StateInit, so the next step rebuilds the menu.
    if (mojo::SystemMouse().WasPressed(mojo::MouseButton::Left)) {
        ResetToTitle();
    }
}

void Nebrix::ProcessExit() {
    ShipMgr->Clear();
    BulletMgr->Clear();
    mojo::AppInstance::EndProgram();
}

void Nebrix::ResetToTitle() {
    // The spawn clock is re-based only when the level really changes. Ending at level 3 resets it
    // for level 1, while ending at level 1 keeps it.
    const int previousLevel = CurrentLevel;
    CurrentLevel = 1;
    if (previousLevel != CurrentLevel) {
        BotMgr->ResetSpawnClock(1);
    }
    BackGroundMgr->ClearGrid();
    ShipMgr->Clear();
    BulletMgr->Clear();
    PlayerMgr->ResetAll();
    gameState = StateInit;
    SoundMgr->StopSoundByName(FighterEngineSound);
}

void Nebrix::LoadLevel(int level) {
    // Any level other than 1 returns before creating anything.
    if (level != 1) {
        return;
    }
    CreatePlayerEntity();

    // The grid is sized from the background image; without that image there is no grid, which
    // nothing draws anyway.
    mojo::Image* image = ImageMgr->GetImageByName(BackgroundImageKey);
    if (!image) {
        return;
    }
    // For an 800 by 600 field and a 256-pixel square image: 800 / 256 = 3.125 truncates to 3, plus
    // 1 gives 4 columns; 600 / 256 = 2.34 truncates to 2, plus 2 gives 4 rows.
    const int cols = static_cast<int>(static_cast<float>(FieldWidth()) / image->GetWidth()) + 1;
    const int rows = static_cast<int>(static_cast<float>(FieldHeight()) / image->GetHeight()) + 2;
    if (rows > 0 && cols > 0) {
        BackGroundMgr->InitGrid(rows, cols, image);
    }
}

void Nebrix::CreatePlayerEntity() {
    mojo::Image* image = ImageMgr->GetImageByName(PlayerShipImageKey);
    // FieldWidth() / 2 divides integers before the cast, so an 801-wide field gives x 400. The y
    // puts the ship's centre half its height above the bottom edge, and an absent image counts as
    // 64 high.
    auto ship = ShipMgr->Create(static_cast<float>(FieldWidth() / 2),
                                static_cast<float>(FieldHeight()) - ImageHeightOf(image) * 0.5f,
                                image, PlayerShipImageKey);
    // ProcessPlaying steers through this pointer and treats it becoming null as the ship's loss.
    ShipMgr->player = ship;
    ship->spin = 0.0f;
    ship->owner = FirstPlayerId;  // the local player's id
    ship->weaponID = PlayerLaserWeaponId;
    ship->speed = 0.0f;
    ship->direction = 0.0f;
    ship->rotation = 0.0f;
}
