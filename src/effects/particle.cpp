/*
 * A constructor that copies each argument into its field; depth, depth velocity, rotation, spin
 * and fade keep their zero defaults.
 */
#include "effects/particle.h"

CParticle::CParticle(float px, float py, float pvx, float pvy, core::Color pcolor, int plife,
                     float pscale)
    : x(px), y(py), vx(pvx), vy(pvy), color(pcolor), life(plife), scale(pscale) {}
