/*
 * Builds the leaderboard's rows from a finished manager. Init wires the close button, adds the
 * rivals best first, slots in the player's own row if the manager allows it, and fills the bar
 * below. It adds a listener and a full set of rows at each call, so it should run once per panel.
 */
#include "menu/leaderboard/leader_board_panel_ctrl.h"

#include "menu/leaderboard/figure_item.h"
#include "menu/leaderboard/leader_board_manager.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "shell/assets/sound_extension.h"

namespace Kavren {

namespace {
constexpr int kCloseSound = 10001;
}

void LeaderBoardPanelCtrl::Bind(Fields& fields) {
    fields.Required("m_FigureItem", m_FigureItem);
    fields.Required("m_Container", m_Container);
    fields.Required("m_DownPlayerFigureItem", m_DownPlayerFigureItem);
    fields.Required("m_CloseButton", m_CloseButton);
}

void LeaderBoardPanelCtrl::Init(const LeaderBoardManager& leaderboardMgr) {
    m_CloseButton->AddListener([this] {
        SoundExtension::PlaySound(kCloseSound);
        GetNode().SetActive(false);
    });

    const auto addRow = [this](const PlayerRankData& data) -> Node& {
        Node& row = m_FigureItem->Instantiate(m_Container);
        row.Require<FigureItem>().Initialize(data);
        return row;
    };
    // A player placed among the rivals pushes the last of them to 101, and that rival gets no row.
    for (const PlayerRankData& rival : leaderboardMgr.m_PlayerRankList)
        if (rival.rankNum <= LeaderBoardManager::kRivalCount)
            addRow(rival);
    if (leaderboardMgr.CheckPlayerCanShowInLeaderBoard()) {
        Node& row = addRow(LeaderBoardManager::m_PlayerRankData);
        row.SetName("PlayerFigureItem");
        // The new row starts out last. Moving it to the number of rivals ahead, say index 3 behind
        // three of them, puts it in its place.
        row.SetSiblingIndex(leaderboardMgr.GetRankListIndex());
    }
    m_DownPlayerFigureItem->Initialize(LeaderBoardManager::m_PlayerRankData);
}

} // namespace Kavren
