/*
 * Ranks the player's best endless room against a stored list of rivals. The player's record is
 * static, so a battle can raise it while no manager exists; constructing a manager then loads or
 * deals the rivals, counts how many are ahead, renumbers everybody and saves both records.
 * InitPlayerRankData has to come before the first manager, because construction ranks and saves
 * whatever the static record holds.
 */
#include "menu/leaderboard/leader_board_manager.h"

#include "menu/leaderboard/leader_board_panel_ctrl.h"
#include "platform/core/random.h"
#include "shell/profile/profile.h"
#include "shell/profile/serialize_tools.h"
#include "shell/tables/menu_rows.h"
#include "shell/utility/tool_utility.h"

namespace Kavren {

namespace Key = Constant::Game;

namespace {

constexpr PlayerRankData kNewPlayer{.ID = LeaderBoardManager::kPlayerId, .rankNum = 100'000};
/// Below the hundred rivals, a rank is made up from how far the best room falls short of this one.
constexpr int LowestPassNum = 2773;

std::optional<PlayerRankData> ParsePlayer(std::string_view json) {
    const auto record = SerializeTools::FromJson<PlayerRankData>(json);
    // A rank below 1 is refused because the rows use it to index their sprites.
    const bool usable = record && record->ID == LeaderBoardManager::kPlayerId && record->rankNum > 0 &&
                        record->PassLvNum >= 0;
    return usable ? record : std::nullopt;
}

std::optional<std::vector<PlayerRankData>> ParseRivals(std::string_view json) {
    auto rivals = SerializeTools::ListFromJson<PlayerRankData>(json);
    if (!rivals || rivals->size() != LeaderBoardManager::kRivalCount)
        return std::nullopt;
    for (int i = 0; i < LeaderBoardManager::kRivalCount; ++i) {
        const PlayerRankData& rival = (*rivals)[i];
        const bool hasPortrait =
            rival.PortraitIndex >= 0 && rival.PortraitIndex < LeaderBoardManager::kPortraitCount;
        // Ids must run 1, 2, 3 and so on, the first five rivals need a valid portrait, and rooms
        // may not rise down the list. One bad entry rejects the whole list, and a new one is
        // dealt.
        if (rival.ID != i + 1 || (i < LeaderBoardManager::kTopPlaces && !hasPortrait) ||
            (i > 0 && rival.PassLvNum > (*rivals)[i - 1].PassLvNum))
            return std::nullopt;
    }
    return rivals;
}

} // namespace

void LeaderBoardManager::InitPlayerRankData() {
    // Saving at once means that a missing or rejected record is replaced in storage too.
    m_PlayerRankData =
        ProfileReader::ReadRecord(Key::PlayerLeaderBoardRankData, ParsePlayer).value_or(kNewPlayer);
    SavePlayerRankData();
}

void LeaderBoardManager::UpdatePlayerRankData(int lv) {
    PlayerRankData& record = m_PlayerRankData;
    if (IsNewRecord(lv)) {
        // From 2773 rooms on the formula would give 0 or less, so the old rank stays until a
        // manager counts the rivals.
        if (lv < LowestPassNum) {
            // A place won among the rivals is kept until the menu works out a better one.
            const int estimate = (LowestPassNum - lv) * 100;
            // With 2700 rooms the estimate is 73 * 100 = 7300. A first result replaces the
            // starting rank even with a larger number: 10 rooms give 276300, not 100000. Later
            // results can only lower the rank.
            record.rankNum = record.PassLvNum > 0 ? std::min(record.rankNum, estimate) : estimate;
        }
        record.PassLvNum = lv;
    }
    SavePlayerRankData();
}

std::string LeaderBoardManager::NameOf(const PlayerRankData& data) {
    return data.ID == kPlayerId ? "Super Handsome Guy"
                                : GameEntry::Table<DRPlayerNames>().Get(data.ID).OtherLanguageName;
}

void LeaderBoardManager::SavePlayerRankData() {
    GameEntry::Setting().SetString(Key::PlayerLeaderBoardRankData, SerializeTools::ToJson(m_PlayerRankData));
}

LeaderBoardManager::LeaderBoardManager() {
    InitLeadboardRankDic();
    UpdateLeaderBoardRankList();
}

// Delegating first means that the panel reads places that are already worked out.
LeaderBoardManager::LeaderBoardManager(LeaderBoardPanelCtrl& panelctrl) : LeaderBoardManager() {
    panelctrl.Init(*this);
}

void LeaderBoardManager::InitLeadboardRankDic() {
    if (auto saved = ProfileReader::ReadRecord(Key::LeaderBoardRankData, ParseRivals)) {
        m_PlayerRankList = std::move(*saved);
        return;
    }
    // Dealt in turn, so that no two neighbours share a face.
    const std::vector<int> portraits =
        ToolUtility::DrawDistinct({0, 1, 2, 3}, kPortraitCount, Random::Engine());
    // Ids 1 to 5 take portraits 1, 2, 3, 0 and 1 of the drawn order; the others get -1 for none.
    for (int id = 1; id <= kRivalCount; ++id)
        m_PlayerRankList.push_back({
            .ID = id,
            .rankNum = id,
            .PortraitIndex = id <= kTopPlaces ? portraits[id % kPortraitCount] : -1,
            .PassLvNum = GameEntry::Table<DRPlayerNames>().Get(id).PassedLevelNum,
        });
}

/// Every place follows from the rooms alone, so no order of results can leave a gap or a repeat.
void LeaderBoardManager::UpdateLeaderBoardRankList() {
    // With three rivals ahead, they keep places 1 to 3, the player gets 4, and the remaining
    // rivals move to 5 through 101. With all hundred ahead, the player's estimated rank is left
    // alone.
    const int ahead = GetRankListIndex();
    for (int i = 0; i < kRivalCount; ++i)
        m_PlayerRankList[i].rankNum = i < ahead ? i + 1 : i + 2;
    if (ahead < kRivalCount)
        m_PlayerRankData.rankNum = ahead + 1;
    GameEntry::Setting().SetString(Key::LeaderBoardRankData, SerializeTools::ListToJson(m_PlayerRankList));
    SavePlayerRankData();
}

int LeaderBoardManager::GetRankListIndex() const {
    return static_cast<int>(
        std::count_if(m_PlayerRankList.begin(), m_PlayerRankList.end(), [](const PlayerRankData& rival) {
            return rival.PassLvNum > m_PlayerRankData.PassLvNum;
        }));
}

bool LeaderBoardManager::CheckPlayerCanShowInLeaderBoard() const {
    return m_PlayerRankData.PassLvNum > m_PlayerRankList.back().PassLvNum;
}

} // namespace Kavren
