#pragma once

#include <memory>

#include "world/bot_records.h"

// The spawner of falling objects and enemy fighters. It paces itself by the clock in ticks of
// (11 - level) * 95 ms and spawns one entity into ShipMgr every two ticks.
class CBotMgr {
public:
    // lastSpawnTick starts as the clock's whole seconds (not a tick count).
    CBotMgr();

    // One step for the level (1 to 10); at most one spawn.
    void Process(int level);
    // Re-bases the spawn clock to the current tick of the level.
    void ResetSpawnClock(int level);
    // The clock's current tick count in ticks of the level.
    int GetSpawnTick(int level) const;
    // The first record holding the entity becomes inactive and lets it go.
    void SetBotDead(const std::shared_ptr<Entity>& e);
    // The first inactive record, or null.
    const CBot* FindInactiveBot() const;

    int lastSpawnTick = 0;
    int spawnInterval = 2;  // ticks between spawns
    CBotRecords bots;       // one record per spawn, for the whole run
    int activeBots = 0;
};
