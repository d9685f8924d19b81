#pragma once

#include "platform/scene/curve.h"
#include "platform/scene/visual.h"

namespace Kavren {

struct Sprite;

/// One particle at one moment, in the world.
struct Particle {
    Vec3 Position{0};
    Vec3 Velocity{0};
    Vec2 Size{0};
    /// Degrees, clockwise.
    float Angle = 0;
    Rgba Color;
};

/// How the particles of one system are turned into pictures.
struct ParticleLook {
    enum class Facing { Camera, Floor, Level, Velocity, Upright, Forward };

    const Sprite* Picture = nullptr;
    Facing Faces = Facing::Camera;
    /// From 0, which covers what is behind, to 1, which only adds light to it.
    float Additive = 0;
    /// How far up its picture a particle is held, from 0 to 1.
    float Pivot = 0.5f;
    /// Seconds of its flight that are added to a particle's length.
    float Stretch = 0;
    /// How far it counts as nearer the camera than it is, so that the floor or a body does not cut it.
    float Front = 0.5f;
    /// Higher ones are drawn over lower ones.
    int Order = 0;
};

/// Small pictures thrown from its node. It plays from the start whenever it is enabled. Nothing is simulated:
/// each particle is a function of its number and its age, worked out only when it is drawn. The fields are
/// described in docs/content.md.
class ParticleSystem final : public Visual<ParticleSystem> {
public:
    void Bind(Fields& fields) override;

    void Advance(float seconds);
    /// Replaces `particles` with the living ones, the oldest first.
    void Sample(std::vector<Particle>& particles) const;

    float StartDelay = 0;
    /// The width of the largest particles. A change also applies to those that are alive.
    float StartSize = 1;
    ParticleLook Look;
    bool UnscaledTime = false;

private:
    enum class Shape { Point, Sphere, Ring, Disc };
    class Dice;
    struct Launch {
        Vec3 Position;
        Vec3 Velocity;
    };

    void OnPlay() override;
    int PerCycle() const;
    int BornBy(double time) const;
    double BirthTime(int number) const;
    Launch LaunchOf(int number, Dice& dice) const;
    std::optional<Particle> Evaluate(int number, double time, const Mat4& emitter) const;

    int m_Burst = 0;
    float m_Rate = 0;
    float m_Duration = 1;
    bool m_Loop = false;
    bool m_Forever = false;
    bool m_WorldSpace = false;
    // A Vec2 is a range that each particle draws its own value from.
    Vec2 m_Life{1};

    Shape m_Shape = Shape::Point;
    float m_Radius = 0;
    Vec3 m_Box{0};
    Vec3 m_Direction{0, 1, 0};
    float m_Spread = 0;
    Vec2 m_Speed{0};
    Vec2 m_Rise{0};
    float m_Gravity = 0;
    float m_Drag = 0;
    float m_Orbit = 0;

    /// Of `StartSize`.
    float m_SmallestFraction = 1;
    float m_Aspect = 1;
    Vec2 m_Angle{0};
    Vec2 m_Spin{0};
    Curve<float> m_Grow{{1}};
    Curve<float> m_Fade{{1}};
    Curve<Rgba> m_Color{{kWhite}};
    Curve<Rgba> m_Tints{{kWhite}};

    double m_Age = 0;
    std::uint32_t m_Seed = 0;
    /// In world space, where the node was at each recent birth: a ring, by particle number.
    std::vector<Vec3> m_Origins;
    int m_OriginCount = 0;
};

} // namespace Kavren
