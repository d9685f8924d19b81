/*
 * Builds two rows of reward cards for the chapter being played, once, when the form awakes. The
 * first row takes its amounts from the chapter row, the second shows what can drop without saying
 * how much. Both kinds of card, fragment and currency, end in AddCard, which copies a prototype
 * out of the panel and fills the copy.
 */
#include "menu/carousel/pass_reward.h"

#include "levels/chapter/chapter_manager.h"
#include "menu/inventory/inventory_manager.h"
#include "platform/scene/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/forms/texts.h"
#include "shell/tables/level_rows.h"

namespace Kavren {

namespace {

constexpr const char* kUnknownAmount = "???";

struct Card {
    std::string Name;
    const Sprite* Background;
    const Sprite* Icon;
    std::string Amount;
    // Currency cards leave this out and so get no corner icon.
    bool Marked = false;
};

void AddCard(Node& panel, const Card& card) {
    // The prototype has to stay the first child, and its nodes must keep the names looked up
    // below. Only the copy is filled.
    Node& node = panel.Child(0).Clone(&panel);
    node.Require("item_name").Require<Text>().SetText("<color=#6e5003>" + card.Name + "</color>");
    Node& frame = node.Require("image_outside");
    frame.Require<Image>().Picture = card.Background;
    frame.Require("image_inside").Require<Image>().Picture = card.Icon;
    frame.Require("num_txt").Require<Text>().SetText(card.Amount);
    frame.Require("icon").SetActive(card.Marked);
    // Switched on last, because a copy of a hidden prototype would stay hidden.
    node.SetActive(true);
}

// The amount comes as text so that "+5" and the unknown mark can share one path.
void AddFragmentCard(Node& panel, int equipmentId, const std::string& amount) {
    const DREquipment& row = InventoryManager::RowOf(equipmentId);
    AddCard(panel, {InventoryManager::GetFragmentName(row), InventoryManager::GetRarityBackground(row),
                    InventoryManager::GetIcon(row), amount, InventoryManager::HasCornerBadge(row)});
}

void AddCurrencyCard(Node& panel, const char* nameKey, const Sprite* icon, const std::string& amount) {
    AddCard(panel, {Translate(nameKey), InventoryManager::GetPlainBackground(), icon, amount});
}

std::string Plus(int amount) {
    return "+" + std::to_string(amount);
}

} // namespace

void PassReward::Bind(Fields& fields) {
    fields.Required("m_closeBtn", m_closeBtn);
    fields.Required("m_firstRewardPanel", m_firstRewardPanel);
    fields.Required("m_secondRewardPanel", m_secondRewardPanel);
    fields.Required("GoldSprite", GoldSprite);
    fields.Required("VigorSprite", VigorSprite);
    fields.Required("TeachPointSprite", TeachPointSprite);
}

void PassReward::Awake() {
    UIBase::Awake();
    m_closeBtn->AddListener([this] { GetNode().Destroy(); });

    const DRLevelData& chapter = ChapterManager::Playing();
    for (const ChapterManager::FragmentReward& reward : ChapterManager::ParesItemReward(chapter))
        AddFragmentCard(*m_firstRewardPanel, reward.EquipmentId, Plus(reward.Amount));
    // A reward of zero gets no card.
    if (chapter.TpReward > 0)
        AddCurrencyCard(*m_firstRewardPanel, "Training.TeachPoint", TeachPointSprite, Plus(chapter.TpReward));
    if (chapter.Vigor > 0)
        AddCurrencyCard(*m_firstRewardPanel, "Common.Vigor", VigorSprite, Plus(chapter.Vigor));

    // A list with a single entry adds no fragment cards; it takes two or more for the drops to be
    // shown.
    if (const std::vector<int> drops = ChapterManager::ItemRewards(chapter); drops.size() > 1) {
        for (const int equipmentId : drops)
            AddFragmentCard(*m_secondRewardPanel, equipmentId, kUnknownAmount);
    }
    // Gold stands outside the condition, so the second row has at least this card.
    AddCurrencyCard(*m_secondRewardPanel, "Common.Gold", GoldSprite, kUnknownAmount);
}

} // namespace Kavren
