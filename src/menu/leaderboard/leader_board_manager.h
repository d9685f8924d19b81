#pragma once

#include "shell/profile/records.h"

namespace Kavren {

class LeaderBoardPanelCtrl;

/// The endless mode's leaderboard, which never leaves the device: the player's best room against a hundred
/// invented rivals. The player's record lives on through the battle, which raises it; the place that it earns
/// is worked out by the manager of the next menu visit.
class LeaderBoardManager {
public:
    static constexpr int kRivalCount = 100;
    /// The best rivals have a portrait, and the best places a look of their own.
    static constexpr int kTopPlaces = 5;
    static constexpr int kPortraitCount = 4;
    static constexpr int kPlayerId = -1;

    static inline PlayerRankData m_PlayerRankData;

    /// Loads the player's record, or starts one.
    static void InitPlayerRankData();
    static void UpdatePlayerRankData(int lv);
    static bool IsNewRecord(int lv) { return lv > m_PlayerRankData.PassLvNum; }
    static std::string NameOf(const PlayerRankData& data);

    /// Loads or makes the rivals and places the player among them.
    LeaderBoardManager();
    /// The same, and fills the panel.
    explicit LeaderBoardManager(LeaderBoardPanelCtrl& panelctrl);

    /// How many rivals are ahead of the player, who wins a tie.
    int GetRankListIndex() const;
    bool CheckPlayerCanShowInLeaderBoard() const;

    /// Best first.
    std::vector<PlayerRankData> m_PlayerRankList;

private:
    static void SavePlayerRankData();

    void InitLeadboardRankDic();
    void UpdateLeaderBoardRankList();
};

} // namespace Kavren
