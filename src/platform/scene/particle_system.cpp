/*
 * Computes particles from scratch at each drawing instead of storing them. A particle is its
 * number: with the seed of the current play, the number yields its birth time, launch and looks,
 * and `Evaluate` works out its state at any age. `OnPlay` resets the clock and picks the seed,
 * `Advance` moves the clock, and `Sample` evaluates the numbers that may be alive. World-space
 * systems alone keep something per particle, the place of birth, which `Advance` must record
 * before `Sample` can show the particle.
 */
#include "platform/scene/particle_system.h"

#include "platform/core/random.h"
#include "platform/ui/sprite.h"

namespace Kavren {
namespace {

using Facing = ParticleLook::Facing;

/// Where falling particles come to rest.
constexpr float kRestingHeight = 0.05f;

} // namespace

/// The same random numbers for a particle every time it is drawn.
class ParticleSystem::Dice {
public:
    Dice(std::uint32_t seed, int number) : m_State(seed + static_cast<std::uint32_t>(number) * 0x632BE5ABu) {}

    /// From 0 up to but not including 1.
    float Next() {
        std::uint32_t bits = m_State += 0x9E3779B9u;
        bits = (bits ^ (bits >> 16)) * 0x7FEB352Du;
        bits = (bits ^ (bits >> 15)) * 0x846CA68Bu;
        // Keeps the top 24 bits, which a float holds exactly, so the largest result stays below 1
        // instead of rounding up to it.
        return static_cast<float>(bits >> 8) / (1 << 24);
    }
    float In(Vec2 range) { return glm::mix(range.x, range.y, Next()); }
    /// A direction at most `degrees` away from forward.
    Vec3 Cone(float degrees) {
        // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap. At 180
        // degrees it runs from -1 to 1 and covers the whole sphere.
        const float along = In({std::cos(degrees * kDegreesToRadians), 1});
        const Vec3 around = Heading(In({0, 360})) * std::sqrt(std::max(0.f, 1 - along * along));
        return {around.x, around.z, along};
    }

private:
    std::uint32_t m_State;
};

void ParticleSystem::Bind(Fields& fields) {
    fields.Required("sprite", Look.Picture);
    fields.Choice("facing", Look.Faces, {"camera", "floor", "level", "velocity", "upright", "forward"});
    fields.Optional("additive", Look.Additive);
    fields.Optional("pivot", Look.Pivot);
    fields.Optional("stretch", Look.Stretch);
    fields.Optional("front", Look.Front);
    fields.Optional("order", Look.Order);

    fields.Optional("delay", StartDelay);
    fields.Optional("rate", m_Rate);
    // Depends on the rate having been read: without a rate the default is a single particle.
    m_Burst = m_Rate > 0 ? 0 : 1;
    fields.Optional("burst", m_Burst);
    fields.Optional("duration", m_Duration);
    fields.Optional("loop", m_Loop);
    fields.Optional("forever", m_Forever);
    fields.Optional("world", m_WorldSpace);
    fields.Optional("realTime", UnscaledTime);
    fields.Optional("life", m_Life);

    fields.Choice("shape", m_Shape, {"point", "sphere", "ring", "disc"});
    fields.Optional("radius", m_Radius);
    fields.Optional("box", m_Box);
    fields.Optional("direction", m_Direction);
    fields.Optional("spread", m_Spread);
    fields.Optional("speed", m_Speed);
    fields.Optional("rise", m_Rise);
    fields.Optional("gravity", m_Gravity);
    fields.Optional("drag", m_Drag);
    fields.Optional("orbit", m_Orbit);

    Vec2 size{1};
    fields.Optional("size", size);
    StartSize = size.y;
    // The size gives the smallest and the largest: 1 and 4 make a start size of 4 and a fraction
    // of 0.25. The test avoids dividing by 0.
    m_SmallestFraction = size.y > 0 ? size.x / size.y : 1;
    fields.Optional("aspect", m_Aspect);
    fields.Optional("angle", m_Angle);
    fields.Optional("spin", m_Spin);
    fields.Optional("grow", m_Grow);
    fields.Optional("fade", m_Fade);
    fields.Optional("color", m_Color);
    fields.Optional("tints", m_Tints);

    // The checks below protect later divisions by the duration, the life and `PerCycle`.
    if (m_Duration <= 0)
        fields.Get("duration").Fail("must be more than 0");
    if (m_Life.x <= 0 || m_Life.y < m_Life.x)
        fields.Get("life").Fail("must be more than 0, the shortest first");
    if (m_Rate < 0)
        fields.Get("rate").Fail("must not be negative");
    if (m_Burst < 0 || PerCycle() == 0)
        fields.Get("burst").Fail("there must be at least one particle");
    if (m_Forever && m_Loop)
        fields.Get("forever").Fail("particles that never die would pile up in a loop");
}

void ParticleSystem::OnPlay() {
    m_Age = 0;
    m_OriginCount = 0;
    m_Seed = static_cast<std::uint32_t>(Random::Looks().Range(0, 1 << 30));
    // A ring with room for every cycle that can still have living particles. With lives up to 5
    // and a duration of 2 that is 2 + 2 = 4 cycles, so a slot is reused after its particle has
    // died.
    if (m_WorldSpace)
        m_Origins.resize(PerCycle() * (m_Loop ? static_cast<int>(m_Life.y / m_Duration) + 2 : 1));
}

void ParticleSystem::Advance(float seconds) {
    m_Age += seconds;
    if (!m_WorldSpace)
        return;
    // Every particle born since the last call gets the node's present drawn position.
    for (const int born = BornBy(m_Age - StartDelay); m_OriginCount < born; ++m_OriginCount)
        m_Origins[m_OriginCount % m_Origins.size()] = GetNode().DrawPosition();
}

int ParticleSystem::PerCycle() const {
    // Rounded up: a rate of 3 over 0.5 seconds gives 2 particles.
    return m_Burst + static_cast<int>(std::ceil(m_Rate * m_Duration));
}

int ParticleSystem::BornBy(double time) const {
    if (time < 0)
        return 0;
    const int cycle = m_Loop ? static_cast<int>(time / m_Duration) : 0;
    const double intoCycle = std::min<double>(time - cycle * static_cast<double>(m_Duration), m_Duration);
    // The 1 is the first particle of the rate, born with the burst. With a burst of 2, a rate of
    // 10 and a looping duration of 1, a cycle has 12; at time 1.25 that makes 12 + 2 + 2 + 1 = 17.
    // Without a loop the count stops at one cycle's worth. `BirthTime` is the inverse and must
    // change along with this.
    return cycle * PerCycle() + std::min(PerCycle(), m_Burst + static_cast<int>(intoCycle * m_Rate) + 1);
}

double ParticleSystem::BirthTime(int number) const {
    const int cycle = number / PerCycle();
    const int afterBurst = number % PerCycle() - m_Burst;
    // With a rate of 0 all particles belong to the burst, so the division is not reached.
    return cycle * static_cast<double>(m_Duration) + (afterBurst > 0 ? afterBurst / m_Rate : 0);
}

void ParticleSystem::Sample(std::vector<Particle>& particles) const {
    particles.clear();
    const double time = m_Age - StartDelay;
    // Numbers born longer ago than the longest life are skipped unseen; `Evaluate` still drops
    // those with shorter lives.
    const int first = m_Forever ? 0 : BornBy(time - m_Life.y);
    const int end = m_WorldSpace ? m_OriginCount : BornBy(time);
    if (first >= end)
        return;
    Mat4 emitter = GetNode().DrawMatrix();
    for (int number = first; number < end; ++number) {
        // Replaces the translation alone, so living particles still follow the node's present
        // rotation and scale.
        if (m_WorldSpace)
            emitter[3] = Vec4(m_Origins[number % m_Origins.size()], 1);
        if (const std::optional<Particle> particle = Evaluate(number, time, emitter))
            particles.push_back(*particle);
    }
}

ParticleSystem::Launch ParticleSystem::LaunchOf(int number, Dice& dice) const {
    Vec3 outward{0};
    float distance = m_Radius;
    switch (m_Shape) {
    case Shape::Point:
        outward = LookRotation(m_Direction) * dice.Cone(m_Spread);
        break;
    case Shape::Sphere:
        outward = dice.Cone(180);
        break;
    case Shape::Ring: {
        // Spaced out, because a few particles at random angles leave gaps and clumps.
        const float step = m_Burst > 1 ? 360.f / static_cast<float>(m_Burst) : 137.5f;
        // Wrapping keeps the float small. At 137.5 degrees, 720 steps are exactly 275 turns, so
        // the wrap leaves no seam.
        const float place = static_cast<float>(number % 720) + dice.In({0, 0.3f});
        outward = Heading(static_cast<float>(m_Seed % 360) + step * place);
        break;
    }
    case Shape::Disc:
        outward = Heading(dice.In({0, 360}));
        // The root spreads particles evenly over the area: a draw of 0.25 lands at half the
        // radius.
        distance *= std::sqrt(dice.Next());
        break;
    }
    // Braces fix the order of the three draws; centring then lets a box of width 2 reach from -1
    // to 1.
    const Vec3 scatter{dice.Next(), dice.Next(), dice.Next()};
    const float speed = dice.In(m_Speed);
    return {outward * distance + (scatter - 0.5f) * m_Box, outward * speed + kUp * dice.In(m_Rise)};
}

std::optional<Particle> ParticleSystem::Evaluate(int number, double time, const Mat4& emitter) const {
    // Starts afresh at each call, so the order of draws from here to the spin is part of the look:
    // a draw added or moved changes all later ones.
    Dice dice(m_Seed, number);
    const float life = dice.In(m_Life);
    const auto age = static_cast<float>(std::max(0.0, time - BirthTime(number)));
    if (age > life && !m_Forever)
        return std::nullopt;
    // Undying particles repeat their curves: with a life of 2, age 5 gives 0.5. Their motion goes
    // on with the full age.
    const float t = m_Forever ? glm::fract(age / life) : age / life;

    const Launch launch = LaunchOf(number, dice);
    const float speedLeft = std::exp(-m_Drag * age);
    // The distance covered under exponentially falling speed. With a drag of 2 it approaches half
    // of what one second at launch speed would cover.
    const float travel = m_Drag > 0 ? (1 - speedLeft) / m_Drag : age;
    Vec3 position = launch.Position + launch.Velocity * travel;
    Vec3 velocity = launch.Velocity * speedLeft;
    if (m_Orbit != 0) {
        const Quat turn = Euler({0, m_Orbit * age, 0});
        position = turn * position;
        // Uses the position already turned, so the added sideways speed fits where the particle is
        // now.
        velocity = turn * velocity + cross(kUp, position) * (m_Orbit * kDegreesToRadians);
    }

    const float scale = length(Vec3(emitter[0]));
    Particle particle;
    // Gravity is applied after the matrix, so particles fall straight down however the node is
    // turned.
    particle.Position = Vec3(emitter * Vec4(position, 1)) - kUp * (m_Gravity * scale * age * age * 0.5f);
    // The 0 leaves the node's translation out of the velocity.
    particle.Velocity = Vec3(emitter * Vec4(velocity, 0)) - kUp * (m_Gravity * scale * age);
    if (Look.Faces == Facing::Floor)
        particle.Position.y = 0;
    else if (m_Gravity > 0)
        particle.Position.y = std::max(particle.Position.y, kRestingHeight);

    // Only a picture that lies along the node's forward has a length that the node's scale can tell apart.
    const bool alongForward =
        Look.Faces == Facing::Floor || Look.Faces == Facing::Level || Look.Faces == Facing::Forward;
    const Vec2 proportions{scale, m_Aspect * (alongForward ? length(Vec3(emitter[2])) : scale)};
    particle.Size = proportions * (StartSize * dice.In({m_SmallestFraction, 1}) * m_Grow.At(t));
    particle.Angle = dice.In(m_Angle);
    particle.Angle += dice.In(m_Spin) * age;
    // Tints go round by number: with three of them, particle 7 gets the second. There must be at
    // least one.
    particle.Color = m_Color.At(t) * m_Tints.Keys[number % m_Tints.Keys.size()];
    particle.Color.a *= m_Fade.At(t);
    return particle;
}

} // namespace Kavren
