#include "app/game_globals.h"

#include "assets/image_mgr.h"
#include "assets/sound_mgr.h"
#include "effects/background_mgr.h"
#include "effects/particle_sys_mgr.h"
#include "world/bot_mgr.h"
#include "world/entity_mgr.h"
#include "world/player_mgr.h"
#include "world/weapon_type_mgr.h"

void InitGameGlobals() {
    ResetGameGlobals();
}

void ResetGameGlobals() {
    // Entities hold images and may be referred to by the spawner, so the pools go first and the
    // image registry last.
    ShipMgr.reset();
    BulletMgr.reset();
    BotMgr.reset();
    ParticleSysMgr.reset();
    BackGroundMgr.reset();
    PlayerMgr.reset();
    WeaponTypeMgr.reset();
    SoundMgr.reset();
    ImageMgr.reset();
    CurrentLevel = 0;
    LocalPlayerId = 0;
}

void CreateGameManagers() {
    ImageMgr = std::make_unique<CImageMgr>();
    BackGroundMgr = std::make_unique<CBackGroundMgr>();
    SoundMgr = std::make_unique<CSoundMgr>();
    ShipMgr = std::make_unique<CEntityMgr>();
    BulletMgr = std::make_unique<CEntityMgr>();
    BotMgr = std::make_unique<CBotMgr>();  // its first spawn tick is read from the clock now
    ParticleSysMgr = std::make_unique<CParticleSysMgr>();
    PlayerMgr = std::make_unique<CPlayerMgr>();
    WeaponTypeMgr = std::make_unique<CWeaponTypeMgr>();
    LocalPlayerId = PlayerMgr->AddPlayer("SinglePlayer");
}
