#pragma once

#include "levels/game/game_base.h"

namespace Kavren {

class GoodManager;

/// A chapter run: the hero has the player's training and worn equipment, and the last door unlocks the next
/// chapter.
class SurvivalGame final : public GameBase {
public:
    using GameBase::GameBase;

    Kavren::GameMode GameMode() const override { return Kavren::GameMode::Survival; }

private:
    Rules GetRules() const override { return {0, UIFormId::SkillForm, UIFormId::SettlementForm}; }
    std::string LayoutName() const override;
    std::shared_ptr<PlayerData> GetPlayerData() const override;
    void OfferOpeningSkills() override;
    void OnChapterWon() override;
    void Settle(FormLogic& results) override;

    static void SetPassChapterData();
};

} // namespace Kavren
