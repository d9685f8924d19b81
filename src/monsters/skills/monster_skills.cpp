// The ten skills that the Monster table names by number.
#include "monsters/ai/ai_base.h"
#include "monsters/monster_logic.h"
#include "monsters/skills/monster_skill_base.h"
#include "monsters/weapons/monster_weapon_base.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/tween/tween.h"

namespace Kavren {

/// A strike in the cone in front.
struct MonsterSkill1 final : MonsterSkillBase {
    // Reach is tested at the moment of release, so a hero who has left the cone by then takes
    // nothing.
    void ReleaseSkill(const Aim&) override {
        if (m_Self->CheckInAttackArea(m_Self->m_AI->PlayerUnit()))
            m_Self->m_Weapon->DamageSettlement();
    }
};

/// A single shot.
struct MonsterSkill2 final : MonsterSkillBase {
    void ReleaseSkill(const Aim& aim) override { FireAt(0, aim); }

    // Takes the given place and direction instead of the muzzle's, so the shot keeps to its line
    // even if the monster has turned since.
    void ReleaseSkill(Vec3 pos, Quat quaternion) override {
        PlaySound();
        CreateBullet(pos, quaternion, {});
    }
};

/// A line of impacts that creeps toward where the hero stood.
struct MonsterSkill3 final : MonsterSkillBase {
    void ReleaseSkill(const Aim& aim) override {
        const Vec3 way = Flat(m_Self->m_AI->PlayerUnit().Position() - AttackPoint->Position());
        const Quat rotation = LookRotation(way, AttackPoint->Rotation());
        // A hero 6 units away gives 7 + 4 = 11 impacts. They lie 0.5 apart from the muzzle on, so
        // the last falls 5 units out. Even at no distance there are four.
        const std::int64_t count = Truncate(length(way) / 0.8f) + 4;

        Sequence line(*this);
        Vec3 position = AttackPoint->Position();
        for (std::int64_t i = 0; i < count; ++i) {
            // The position is captured by value, which fixes it for this impact. A reference would
            // not keep it, as the variable moves on with each step.
            line.Wait(0.1f).Call([this, position, rotation, aim] { CreateBullet(position, rotation, aim); });
            position += rotation * kForward * 0.5f;
        }
    }
};

/// A fan of three.
struct MonsterSkill4 final : MonsterSkillBase {
    void ReleaseSkill(const Aim& aim) override {
        PlaySound();
        // A FanAngle of 30 sends bullets at -30, 0 and 30 degrees.
        for (const float degrees : {-aim.FanAngle, 0.f, aim.FanAngle})
            FireAt(degrees, aim);
    }
};

/// Two shots, one behind the other.
struct MonsterSkill5 final : MonsterSkillBase {
    void ReleaseSkill(const Aim& aim) override {
        PlaySound();
        // The direction is fixed at release, but the muzzle's position is read at each shot. A
        // monster that moves in between fires from its new place in the old direction.
        const auto shoot = [this, rotation = AttackPoint->Rotation(), aim] {
            CreateBullet(AttackPoint->Position(), rotation, aim);
        };
        // The shots come 0.3 and 0.6 seconds after release.
        Sequence(*this).Wait(0.3f).Call(shoot).Wait(0.3f).Call(shoot);
    }
};

/// Shots all around, evenly spaced.
class RingSkill : public MonsterSkillBase {
public:
    void ReleaseSkill(const Aim& aim) override {
        PlaySound();
        // A count of 4 gives 0, 90, 180 and 270 degrees. Stopping short of 360 keeps the last shot
        // from doubling the first.
        for (int i = 0; i < m_Count; ++i)
            FireAt(360.f * static_cast<float>(i) / static_cast<float>(m_Count), aim);
    }

protected:
    explicit RingSkill(int count) : m_Count(count) {}

private:
    int m_Count;
};

// clang-format off
struct MonsterSkill6 : RingSkill { MonsterSkill6() : RingSkill(4) {} };
struct MonsterSkill8 : RingSkill { MonsterSkill8() : RingSkill(8) {} };
// clang-format on

/// One bullet where the monster itself stands.
struct MonsterSkill7 final : MonsterSkillBase {
    void ReleaseSkill(const Aim& aim) override {
        PlaySound();
        // The identity rotation makes the bullet ignore which way the monster faces.
        CreateBullet(m_Self->Position(), kIdentity, aim);
    }
};

/// A long, ragged spray.
struct MonsterSkill9 final : MonsterSkillBase {
    void ReleaseSkill(const Aim& aim) override {
        PlaySound();
        // Drawn once for the whole spray, while each shot draws its own angle inside it: a spread
        // of 40 allows angles from -40 to 40.
        const auto spread = static_cast<float>(Random::Engine().Range(15, 60));
        Sequence spray(*this);
        // The start value is drawn a single time, so it settles how many shots the spray has.
        for (int left = Random::Engine().Range(15, 25); left > 0; --left) {
            // The gaps are drawn here, while the spray is being queued, but an angle only when its
            // shot is fired.
            spray.Wait(Random::Engine().Range(0.f, 0.15f));
            spray.Call([this, spread, aim] { FireAt(Random::Engine().Range(-spread, spread), aim); });
        }
    }
};

/// A short burst, nearly straight.
struct MonsterSkill10 final : MonsterSkillBase {
    void ReleaseSkill(const Aim& aim) override {
        // The sound is part of each shot here, so it repeats through the burst.
        const auto shoot = [this, aim] {
            PlaySound();
            FireAt(static_cast<float>(Random::Engine().Range(-7, 7)), aim);
        };
        Sequence burst(*this);
        // Each shot is queued ahead of its wait, so the first has no delay: three shots come at 0,
        // 0.25 and 0.5 seconds.
        for (int left = Random::Engine().Range(3, 7); left > 0; --left)
            burst.Call(shoot).Wait(0.25f);
    }
};

std::unique_ptr<MonsterSkillBase> MonsterSkillFactory::Create(int skillId) {
    // Built once, on the first call. A new skill has to be added to this list to be found.
    static const auto lookUpType =
        Registry<MonsterSkillBase>()
            .Add<MonsterSkill1, MonsterSkill2, MonsterSkill3, MonsterSkill4, MonsterSkill5>()
            .Add<MonsterSkill6, MonsterSkill7, MonsterSkill8, MonsterSkill9, MonsterSkill10>();
    // The number becomes a class name, so 7 asks for "MonsterSkill7". Renaming one of the structs
    // would cut it off from its number.
    return lookUpType.Create("MonsterSkill" + std::to_string(skillId));
}

} // namespace Kavren
