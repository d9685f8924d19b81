#pragma once

#include "battle/hud/hp_bar_item.h"

#include <vector>

namespace Kavren {

/// The HP bars of all actors. It lives in the boot scene and is reached as `GameEntry::HPBar()`.
class HPBarComponent final : public Component {
public:
    void Bind(Fields& fields) override;
    void LateUpdate() override;

    HPBarItem& ShowHPBar(Entity& entity);
    HPBarItem* GetHPBar(int ownerId) const;
    void HideHPBar(int ownerId);
    void HideAllHPBar();

private:
    const Template* m_PlayerHPBarItemTemplate = nullptr;
    const Template* m_EnemyHPBarItemTemplate = nullptr;
    const Template* m_BossEnemyHPBarItemTemplate = nullptr;
    Node* m_HPBarInstanceRoot = nullptr;
    std::vector<HPBarItem*> m_ActiveHPBarItems;
};

} // namespace Kavren
