/*
 * Holds a list of bursts, steps and draws them in the order they were added, and empties the whole
 * list once a step finds every burst spent.
 */
#include "effects/particle_sys_mgr.h"

#include "core/random.h"

void CParticleSysMgr::AddSystem(int type, float px, float py, mojo::Image* image) {
    // Type 1 draws its count from RandomRange(50, 101). Every other type draws from
    // RandomRange(20, 50), even a type whose Init creates no particles.
    const int particleCount = type == 1 ? static_cast<int>(core::RandomRange(50.0, 101.0))
                                        : static_cast<int>(core::RandomRange(20.0, 50.0));
    systems.emplace_back(particleCount, px, py, 1, image, type);
}

void CParticleSysMgr::Process() {
    numActive = 0;
    for (CParticleSystem& system : systems) {
        system.Process();
        if (system.numAlive > 0) ++numActive;
    }
    // Bursts are dropped only together, so indices into systems stay valid while any burst is
    // live.
    if (numActive == 0) systems = {};
}

void CParticleSysMgr::Render(mojo::Canvas& canvas) const {
    for (const CParticleSystem& system : systems) {
        system.Render(canvas);
    }
}

void CParticleSysMgr::KillAll() {
    for (CParticleSystem& system : systems) {
        system.Kill();
    }
}

int CParticleSysMgr::GetNumActive() const {
    return numActive;
}
