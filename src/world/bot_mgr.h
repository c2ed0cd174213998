#pragma once

#include <memory>
#include <string>
#include <vector>

class Entity;

// One spawn record. The spawner never links a record to the entity it spawns, so `entity`
// stays empty and no record ever becomes inactive.
class CBot {
public:
    CBot(std::string botName, const std::shared_ptr<Entity>& botEntity, int botKind);

    std::string name;
    int kind = 0;
    int spareInt = 0;
    std::weak_ptr<Entity> entity;  // observes an entity of ShipMgr; empty in practice
    bool inactive = false;
};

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
    CBot* FindInactiveBot();

    int lastSpawnTick = 0;
    int spawnInterval = 2;   // ticks between spawns
    std::vector<CBot> bots;  // one record per spawn, for the whole run
    int activeBots = 0;
};
