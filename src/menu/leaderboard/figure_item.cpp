/*
 * Turns rank records into leaderboard rows. FigureItem holds two looks, shows the one that fits
 * the rank and fills only that one's texts; PlayerFigureItem is a single bar that also copes with
 * a player who has no result yet. Both take places from rankNum and share the helpers that decide
 * who is in the top places and which sprite a rank gets.
 */
#include "menu/leaderboard/figure_item.h"

#include "menu/leaderboard/leader_board_manager.h"
#include "platform/scene/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <algorithm>

namespace Kavren {

namespace {

constexpr int kMedalCount = 3;

bool IsInTopPlaces(const PlayerRankData& data) {
    return data.rankNum <= LeaderBoardManager::kTopPlaces;
}

/// Gold, silver, or bronze from the third place on.
const Sprite* ForRank(const std::vector<const Sprite*>& sprites, const PlayerRankData& data) {
    // Rank 1 takes index 0, rank 2 index 1, and ranks 3, 4 and 5 all take index 2. Ranks must
    // start at 1: a rank of 0 would give index -1, on which at() throws.
    return sprites.at(std::min(data.rankNum, kMedalCount) - 1);
}

} // namespace

void FigureItem::Bind(Fields& fields) {
    fields.Required("Top5Trs", Top5Trs);
    fields.Required("OtherTrs", OtherTrs);
    fields.Required("m_Highlight", m_Highlight);
    fields.Required("m_Top5Bg", m_Top5Bg);
    fields.Required("m_Top5SlotBg", m_Top5SlotBg);
    fields.Required("m_Top5PortraitIcon", m_Top5PortraitIcon);
    fields.Required("TopBGSprites", TopBGSprites);
    fields.Required("Top5SlotBGSprites", Top5SlotBGSprites);
    fields.Required("Top5PortraitIconSprites", Top5PortraitIconSprites);
    fields.Required("m_PlayerPortrait", m_PlayerPortrait);
}

void FigureItem::Initialize(const PlayerRankData& data) {
    const bool isTop = IsInTopPlaces(data);
    const bool isPlayer = data.ID == LeaderBoardManager::kPlayerId;
    Top5Trs->SetActive(isTop);
    OtherTrs->SetActive(!isTop);
    m_Highlight->SetActive(isPlayer);
    if (isTop) {
        m_Top5Bg->Picture = ForRank(TopBGSprites, data);
        m_Top5SlotBg->Picture = ForRank(Top5SlotBGSprites, data);
        // Ranks 4 and 5 keep the banner but hide the medal, although it has just been given the
        // third sprite.
        m_Top5SlotBg->GetNode().SetActive(data.rankNum <= kMedalCount);
        // The player is tested first because PortraitIndex is an index into the rivals' portraits,
        // and at() throws on the -1 that lower rivals carry.
        m_Top5PortraitIcon->Picture =
            isPlayer ? m_PlayerPortrait : Top5PortraitIconSprites.at(data.PortraitIndex);
    }

    // Both looks need children with these three names, since the texts are found by name under
    // whichever one is shown.
    Node& look = isTop ? *Top5Trs : *OtherTrs;
    look.Require("NumText").Require<Text>().SetText(std::to_string(data.rankNum));
    look.Require("NameText").Require<Text>().SetText(LeaderBoardManager::NameOf(data));
    look.Require("PassedLevelText").Require<Text>().SetText(std::to_string(data.PassLvNum));
}

void PlayerFigureItem::Bind(Fields& fields) {
    fields.Required("m_SlotBg", m_SlotBg);
    fields.Required("m_NumText", m_NumText);
    fields.Required("m_NameText", m_NameText);
    fields.Required("m_PassedLevelText", m_PassedLevelText);
    fields.Required("slotBGSprites", slotBGSprites);
}

void PlayerFigureItem::Initialize(const PlayerRankData& data) {
    // Zero rooms means no result yet: medal and number are hidden, and a fixed text stands in for
    // the room count.
    const bool hasPlayed = data.PassLvNum != 0;
    m_SlotBg->GetNode().SetActive(hasPlayed);
    m_NumText->GetNode().SetActive(hasPlayed);
    m_NumText->SetText(std::to_string(data.rankNum));
    m_NameText->SetText(LeaderBoardManager::NameOf(data));
    m_PassedLevelText->SetText(hasPlayed ? std::to_string(data.PassLvNum) : "未上榜");
    if (IsInTopPlaces(data))
        m_SlotBg->Picture = ForRank(slotBGSprites, data);
}

} // namespace Kavren
