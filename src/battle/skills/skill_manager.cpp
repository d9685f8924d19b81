/*
 * Picks the skills to offer in chapter and endless runs. An offer filters the skill table down to
 * what may still be learned, then draws ids from the framework's random source. A quiz answer
 * skips the offer and is recorded directly.
 */
#include "battle/skills/skill_manager.h"

#include "levels/game/game_base.h"
#include "shell/events/battle_events.h"
#include "shell/profile/profile.h"
#include "shell/tables/battle_rows.h"
#include "shell/utility/tool_utility.h"

#include <numeric>

namespace Kavren {

namespace {
constexpr std::size_t kOfferSize = 3;
constexpr int kPlainAttackSkill = 1;
} // namespace

SkillManager::SkillManager() : SkillManagerBase("LearnedSkillPool") {
    GameEntry::Event().Subscribe<OnGetSkillInAnswerQuestion>(
        this, [this](const OnGetSkillInAnswerQuestion& event) {
            SelectSkillComplete(event.SkillId, event.Doubled);
        });
}

std::vector<int> SkillManager::GetRandomSkillList_First() const {
    // This one level has a fixed offer, so nothing is drawn for it.
    if (GameBase::Level == 2 && ProfileReader::PlayingChapter() == 1)
        return {1, 11, 12};
    return DrawOffer(false);
}

std::vector<int> SkillManager::GetRandomSkillList_Refresh() const {
    return DrawOffer(true);
}

std::vector<int> SkillManager::DrawOffer(bool isRefresh) const {
    const int chapter = ProfileReader::PlayingChapter();
    // The chapter comparison is strict: a row with UnlockLevel 2 is offered from chapter 3 on. A
    // refresh also leaves out rows with NoReselect 1.
    const std::vector<int> eligible = EligibleSkills(
        [=](const DRSkill& row) { return chapter > row.UnlockLevel && !(isRefresh && row.NoReselect == 1); });
    // Filled first, so that with nothing eligible the offer is still three ids, {1, 1, 1}.
    // Otherwise each slot draws from the whole list, which is how an id can repeat.
    std::vector<int> offer(kOfferSize, kPlainAttackSkill);
    if (!eligible.empty())
        for (int& id : offer)
            id = eligible[Random::Framework().Range(0, static_cast<int>(eligible.size()))];
    return offer;
}

std::vector<int> SkillManager::Get3RandomSkillIdList() {
    std::vector<int> all(kSkillCount);
    std::iota(all.begin(), all.end(), 1);
    return ToolUtility::DrawDistinct(all, kOfferSize, Random::Framework());
}

std::vector<int> EndlessSkillManager::Get9RandomSkillIdList() const {
    return ToolUtility::DrawDistinct(EligibleSkills([](const DRSkill&) { return true; }), 9,
                                     Random::Framework());
}

} // namespace Kavren
