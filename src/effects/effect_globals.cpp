/*
 * Defines the effects layer's two manager globals, both empty until assigned.
 */
#include "effects/effect_globals.h"

#include "effects/background_mgr.h"
#include "effects/particle_sys_mgr.h"

std::unique_ptr<CBackGroundMgr> BackGroundMgr;
std::unique_ptr<CParticleSysMgr> ParticleSysMgr;
