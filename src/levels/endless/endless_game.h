#pragma once

#include "levels/game/game_base.h"

namespace Kavren {

/// An endless run: the same plain hero every time, round a ring of rooms until it dies.
class EndlessGame final : public GameBase {
public:
    using GameBase::GameBase;

    Kavren::GameMode GameMode() const override { return Kavren::GameMode::Endless; }

private:
    Rules GetRules() const override {
        return {1, UIFormId::EndlessSkillForm, UIFormId::EndlessSettlementForm};
    }
    std::string LayoutName() const override { return "Entities/SpawnPoint/Endless"; }
    std::shared_ptr<PlayerData> GetPlayerData() const override {
        return NewHero(PlayerData::kBaseAttack, PlayerData::kBaseHp, PlayerData::kDefaultWeapon);
    }
    void OfferOpeningSkills() override;
    void Settle(FormLogic& results) override;
};

} // namespace Kavren
