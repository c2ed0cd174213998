#pragma once

#include "core/color.h"

// One particle of a burst: moves in a straight line at a constant velocity while `life` is
// above 0. Type-1 bursts draw it as a square at (x, y), type-2 bursts as an image centred there.
class CParticle {
public:
    CParticle(float px, float py, float pvx, float pvy, core::Color pcolor, int plife,
              float pscale);

    float x;
    float y;
    float z = 0.0f;
    float vx;
    float vy;
    float vz = 0.0f;
    float rotation = 0.0f;  // radians
    float spin = 0.0f;      // radians per step
    core::Color color;
    int life;           // steps left
    float scale;        // drawing scale of an image particle
    float fade = 0.0f;  // taken from `scale` per step
};
