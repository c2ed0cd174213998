#pragma once

#include <vector>

#include "effects/particle.h"
#include "mojo/graphics/canvas.h"
#include "mojo/graphics/image.h"

// One burst. Type 1: squares of 2 by 2 pixels; type 2: spinning, shrinking copies of `image`;
// any other type has no particles. The particles are dropped once none of them is live.
class CParticleSystem {
public:
    CParticleSystem() = default;
    // Creates the particles at once (Init), drawing from the shared random generator.
    CParticleSystem(int particleCount, float px, float py, int spare, mojo::Image* burstImage,
                    int burstType);

    void Init();
    // One step of every live particle; kills the burst when none was live.
    void Process();
    void Render(mojo::Canvas& canvas) const;
    void Kill();
    int GetNumAlive() const;

    float x = 0.0f;
    float y = 0.0f;
    mojo::Image* image = nullptr;  // observed; a type-1 burst keeps it without using it
    int spareInt1 = 0;
    int type = 0;
    std::vector<CParticle> particles;  // creation order; empty before Init and after Kill
    int count = 0;
    int numAlive = 0;  // live particles found by the last Process
};
