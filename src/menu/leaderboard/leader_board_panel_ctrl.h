#pragma once

#include "shell/forms/ui_base.h"

namespace Kavren {

class Button;
class LeaderBoardManager;
class PlayerFigureItem;
class Template;

/// The leaderboard's popup: the first hundred places, and the player's own bar beneath them.
class LeaderBoardPanelCtrl final : public UIBase {
public:
    void Bind(Fields& fields) override;

    void Init(const LeaderBoardManager& leaderboardMgr);

private:
    const Template* m_FigureItem = nullptr;
    Node* m_Container = nullptr;
    PlayerFigureItem* m_DownPlayerFigureItem = nullptr;
    Button* m_CloseButton = nullptr;
};

} // namespace Kavren
