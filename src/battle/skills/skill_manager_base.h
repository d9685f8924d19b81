#pragma once

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "shell/profile/records.h"

namespace Kavren {

class SpritesAsset;
struct DRSkill;
struct Sprite;

/// The skills learned in one run: which, how often, and at what value. It never touches the hero, but
/// announces each choice with an `OnEquipSkillEvent`.
class SkillManagerBase : public Object {
public:
    static constexpr int kSkillCount = 31;
    /// The colour of the damage that skills deal.
    static constexpr Rgba damageColor{1, 0x82 / 255.f, 0, 1};
    static inline const SpritesAsset* m_SkillSpritesAsset = nullptr;

    static const Sprite* SkillIcon(int skillid);

    /// Records one choice, as a new skill or an upgrade.
    void SelectSkillComplete(int skillid, bool isdouble = false);
    void ResumeSkills(const std::vector<SavedSkillData>& savedSkills);

    /// Both in the order learned.
    std::vector<int> LearnedSkillIdList() const;
    std::vector<SavedSkillData> LearnedSkillDataList() const;

    /// What goes in place of each "$" in the description on a skill's card.
    std::vector<std::string> CalcSkillValue(const PlayerData& player, int id) const;

protected:
    /// The pool is also written to the save under `poolKey`.
    explicit SkillManagerBase(const char* poolKey);

    /// The skills that are below their limit and that `accept` lets through.
    std::vector<int> EligibleSkills(const std::function<bool(const DRSkill&)>& accept) const;

private:
    std::shared_ptr<SavedSkillData> FindLearned(int skillid) const;
    void SaveLearnedSkillPools() const;

    const char* m_PoolKey;
    std::vector<std::shared_ptr<SavedSkillData>> LearnedSkillPool;
};

} // namespace Kavren
