#pragma once

#include "platform/render/quad_batch.h"
#include "platform/render/textures.h"
#include "platform/render/view.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/trail_renderer.h"

namespace Kavren {

class TextMesh;

/// Turns shadows, particles, trails and 3D text into quads.
class EffectPass {
public:
    EffectPass(QuadBatch& batch, Textures& textures) : m_Batch(batch), m_Textures(textures) {}

    /// What lies on the floor, and so is behind everything else that is see-through.
    void AddGround(const View& view);
    void AddAirborne(const View& view);

private:
    void AddShadows(const View& view);
    void AddText(const View& view, const TextMesh& text);
    void AddTrail(const View& view, const TrailRenderer& trail);
    void AddParticleSystems(const View& view, bool onFloor);
    void AddParticles(const View& view, const ParticleSystem& system);

    QuadBatch& m_Batch;
    Textures& m_Textures;
    std::vector<const ParticleSystem*> m_Systems;
    std::vector<Particle> m_Particles;
    std::vector<TrailKnot> m_Knots;
};

} // namespace Kavren
