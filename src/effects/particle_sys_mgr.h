#pragma once

#include <vector>

#include "effects/particle_system.h"
#include "mojo/graphics/canvas.h"
#include "mojo/graphics/image.h"

// Every burst in play. Finished bursts stay until a step finds none active, which drops them
// all at once.
class CParticleSysMgr {
public:
    CParticleSysMgr() = default;

    // Starts a burst of `type` at (x, y); `image` is drawn only by type 2.
    void AddSystem(int type, float px, float py, mojo::Image* image);
    void Process();
    void Render(mojo::Canvas& canvas) const;
    void KillAll();
    int GetNumActive() const;

    std::vector<CParticleSystem> systems;  // in the order added
    int numActive = 0;                     // bursts with a live particle in the last Process
};
