#pragma once

#include <memory>

// The effects layer's share of the game module's globals: the background grid and the particle
// bursts, which the game's start-up creates (app) and the higher layers read.

class CBackGroundMgr;
class CParticleSysMgr;

// They live until the process ends; tests may replace them.
extern std::unique_ptr<CBackGroundMgr> BackGroundMgr;
extern std::unique_ptr<CParticleSysMgr> ParticleSysMgr;
