// The two states of a running game: the play step, and the wait for the ship's explosion to
// fade before a new ship or the game-over screen.

#include "app/game_globals.h"
#include "app/nebrix.h"
#include "assets/sound_mgr.h"
#include "assets/sound_table.h"
#include "effects/background_mgr.h"
#include "effects/particle_sys_mgr.h"
#include "mojo/input/keyboard.h"
#include "world/bot_mgr.h"
#include "world/entity_mgr.h"
#include "world/player_mgr.h"

void Nebrix::ProcessPlaying() {
    mojo::KeyboardDevice& keyboard = mojo::SystemKeyboard();
    const auto shipSpeed = static_cast<float>(CurrentLevel + 5);

    if (keyboard.IsDown(mojo::Key::Left) && ShipMgr->player && ShipMgr->player->x > 0.0f) {
        ShipMgr->player->x -= shipSpeed;
    }
    if (keyboard.IsDown(mojo::Key::Right)) {
        ShipMgr->MoveEntityByDir(ShipMgr->player, 90.0f, shipSpeed, true);
    }
    if ((keyboard.IsDown(mojo::Key::LeftCtrl) || keyboard.IsDown(mojo::Key::RightCtrl)) &&
        ShipMgr->player) {
        ShipMgr->ShootWeapon(ShipMgr->player, 0);
    }
    // The press is used up at every level, also when it adds nothing.
    if (keyboard.WasPressed(mojo::Key::F12, false) && CurrentLevel <= 5) {
        PlayerMgr->IncScore(LocalPlayerId, 1000);
    }
    if (keyboard.WasPressed(mojo::Key::S, false)) {
        SoundMgr->SetSoundOn(!SoundMgr->GetSoundOn());
    }

    BackGroundMgr->Update();
    ShipMgr->Process();
    BulletMgr->Process();
    ParticleSysMgr->Process();
    ShipMgr->CheckCollisions(BulletMgr->entities);

    if (!ShipMgr->player) {
        SoundMgr->StartSoundByName(PlayerExplodeSound, false);
        gameState = StatePlayerDying;
    }

    // The level follows the score both ways, but only within 1 to 9999; every change re-bases
    // the spawner's clock on the new tick length.
    const int score = PlayerMgr->GetScore(LocalPlayerId);
    if (score >= 1 && score <= 9999) {
        const int level = GetLevelFromScore(score);
        const bool changed = level != CurrentLevel;
        CurrentLevel = level;
        if (changed) {
            BotMgr->ResetSpawnClock(level);
        }
    }
    BotMgr->Process(CurrentLevel);

    if (keyboard.WasPressed(mojo::Key::Escape, false)) {
        ResetToTitle();
        ParticleSysMgr->KillAll();
        gameState = StateInit;
    }
}

void Nebrix::ProcessPlayerDying() {
    BackGroundMgr->Update();
    ShipMgr->Process();
    BulletMgr->Process();
    ParticleSysMgr->Process();
    if (ParticleSysMgr->GetNumActive() != 0) {
        return;
    }

    PlayerMgr->DecLives(LocalPlayerId, 1);
    PlayerMgr->DecScore(LocalPlayerId, 100);
    if (PlayerMgr->GetNumLives(LocalPlayerId) < 1) {
        gameState = StateGameOver;
    } else {
        ShipMgr->Clear();
        BulletMgr->Clear();
        CreatePlayerEntity();
        gameState = StatePlaying;
    }
    SoundMgr->StopSoundByName(FighterEngineSound);
}
