/*
 * Builds a burst's particles from the shared random generator and advances them one step per
 * Process call. The draws come in a fixed order: life, vy and vx for each particle, then rotation
 * and spin for image particles. Render draws only particles whose life is above zero. Once a step
 * finds no live particle, the burst's vector is emptied.
 */
#include "effects/particle_system.h"

#include "assets/image_measure.h"
#include "core/random.h"

namespace {

constexpr core::Color kSquareColor(196.0f, 223.0f, 168.0f, 1.0f);
constexpr core::Color kImageParticleColor(255.0f, 255.0f, 255.0f, 1.0f);
constexpr float kSquareSize = 2.0f;

// Life, then the two velocity draws: the first goes to vy, the second to vx.
CParticle NewParticle(float x, float y, core::Color color) {
    const int life = static_cast<int>(core::RandomRange(20.0, 100.0));
    const auto vy = static_cast<float>(core::RandomRange(-2.0, 3.0));
    const auto vx = static_cast<float>(core::RandomRange(-2.0, 3.0));
    return CParticle(x, y, vx, vy, color, life, 1.0f);
}

}  // namespace

CParticleSystem::CParticleSystem(int particleCount, float px, float py, int spare,
                                 mojo::Image* burstImage, int burstType)
    : x(px), y(py), image(burstImage), spareInt1(spare), type(burstType), count(particleCount) {
    // Because Init runs here, creating a burst consumes its random draws at once, in the order
    // bursts are created.
    Init();
}

void CParticleSystem::Init() {
    if (type == 1) {
        for (int i = 0; i < count; ++i) {
            particles.push_back(NewParticle(x, y, kSquareColor));
        }
    } else if (type == 2) {
        // Two draws sized by the image that nothing uses; they still advance the generator, and
        // an absent image (measured as the stand-in square) makes them too.
        core::RandomRange(1.0, ImageWidthOf(image) / 5.0f);
        core::RandomRange(1.0, ImageHeightOf(image) / 5.0f);
        for (int i = 0; i < count; ++i) {
            CParticle particle = NewParticle(x, y, kImageParticleColor);
            particle.rotation = static_cast<float>(core::RandomRange(0.0, 360.0));
            particle.spin = static_cast<float>(core::RandomRange(-4.0, 5.0));
            // With this fade the scale reaches 1/(life+1) after life steps and so stays positive.
            // For example, life 20 gives a fade of 1/21 and a final scale of 1/21.
            particle.fade = static_cast<float>(1.0 / (particle.life + 1));
            particles.push_back(particle);
        }
    }
}

void CParticleSystem::Process() {
    numAlive = 0;
    // An empty burst reports no live particles, which counts it as spent in
    // CParticleSysMgr::Process.
    if (particles.empty()) {
        Kill();
        return;
    }
    for (CParticle& particle : particles) {
        // A spent particle is neither moved nor counted, so numAlive counts only particles that
        // were live at the start of this step.
        if (particle.life <= 0) continue;
        ++numAlive;
        // A particle with life 1 still moves on this step and is counted, then reads as dead from
        // the next Render on.
        --particle.life;
        particle.x += particle.vx;
        particle.y += particle.vy;
        particle.z += particle.vz;
        particle.rotation += particle.spin;
        particle.scale -= particle.fade;
    }
    if (numAlive == 0) Kill();
}

void CParticleSystem::Render(mojo::Canvas& canvas) const {
    for (const CParticle& particle : particles) {
        if (particle.life <= 0) continue;
        if (type == 1) {
            // The canvas colour is restored after each square so that later draws keep the colour
            // they set.
            const core::Color saved = canvas.GetColor();
            canvas.SetColor(particle.color);
            canvas.DrawFilledRect(particle.x, particle.y, kSquareSize, kSquareSize);
            canvas.SetColor(saved);
        } else if (type == 2 && image != nullptr) {
            canvas.DrawImageTransformed(image, particle.x, particle.y, particle.rotation,
                                        particle.scale, particle.scale);
        }
    }
}

void CParticleSystem::Kill() {
    // Empties the vector, so later Process calls find it empty and count no live particles.
    particles = {};
}

int CParticleSystem::GetNumAlive() const {
    return numAlive;
}
