#pragma once

#include "battle/hero/player_logic.h"
#include "monsters/ai/ai_base.h"
#include "monsters/bullets/bullet_base.h"
#include "monsters/monster_logic.h"
#include "platform/core/time.h"
#include "play/fixture/play_test.h"

namespace Kavren {

/// The start room with its door shut. The hero stands in the middle, holds its fire and cannot be worn down.
class ArenaTest : public PlayTest {
protected:
    static inline const Vec3 kMiddle{0, 0, 7};

    void SetUp() override;

    /// The first row of the Monster table with that type.
    MonsterLogic& SpawnType(int type, float x = 0, float z = 10);
    /// The same, but it has landed and never acts by itself.
    MonsterLogic& SpawnPuppet(int type, float x = 0, float z = 10);
    static void AddBlock(Vec3 center, Vec2 size);
    void LetHeroFire(bool fires);
    void KillAll();
    /// Waits for what is in the air to end, and expects the room to be as it was before the first monster.
    void ExpectNothingLeft();

    /// The entities that are shown, of one row of the Entity table.
    static std::vector<Entity*> Shown(int typeId);
    static std::vector<Entity*> Bullets();
    /// Whole degrees to the right of +z, from -179 to 180.
    static std::vector<int> Headings(const std::vector<Entity*>& entities);

    /// A counted time is reached on the first tick at or after it, give or take a rounding. A clock of frame
    /// times adds a sixtieth a tick.
    static auto TicksFor(float seconds, float step = Time::kFixedStep) {
        const std::int64_t ticks = RoundHalfEven(std::ceil(seconds / step - 0.001f));
        return testing::AllOf(testing::Ge(ticks), testing::Le(ticks + 1));
    }

    /// How often a strike or a bullet has reached the hero.
    int Hurts = 0;

private:
    Object m_Listener;
    int m_Subscriptions = 0;
};

} // namespace Kavren
