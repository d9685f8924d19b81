/*
 * Decides which control to tap next, given the topmost form and the controls that can be tapped
 * now. Skill forms go by a fixed order of liking, the menu and some other forms by button names,
 * and the rest by a random pick that avoids ads. An empty result means waiting, and the bot asks
 * again later. Nothing is remembered between calls.
 */
#include "drive/bot/choices.h"

#include "battle/hero/player_logic.h"
#include "drive/battle.h"
#include "drive/bot/bot.h"
#include "levels/forms/skill_select_ctrl.h"
#include "levels/forms/skill_ui_base.h"
#include "platform/scene/scene.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"

#include <algorithm>

namespace Kavren {

namespace {

using Controls = std::vector<Element>;

/// More bullets and more damage first, then ways of staying alive, then the trade-offs and the gold.
constexpr std::array kSkillsByLiking = {11, 15, 2,  1,  29, 12, 14, 6,  10, 4,  31, 3,  17, 22, 27, 28,
                                        9,  8,  16, 24, 20, 30, 7,  13, 21, 25, 5,  26, 23, 19, 18};
constexpr std::array kHealingSkills = {3, 4, 8, 9};

/// Lower is better.
int RankOf(int skillId) {
    const PlayerData& hero = *Battle::Hero()->m_PlayerData;
    if (hero.HpValue < hero.maxHpValue / 2 &&
        std::count(kHealingSkills.begin(), kHealingSkills.end(), skillId))
        return -1;
    return static_cast<int>(std::find(kSkillsByLiking.begin(), kSkillsByLiking.end(), skillId) -
                            kSkillsByLiking.begin());
}

// The order of the names decides, not that of the controls, so callers put the preferred button
// first.
std::optional<Element> Named(const Controls& controls, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        for (const Element& control : controls)
            if (control.Matches(name))
                return control;
    return {};
}

// An ad button is known by the play picture somewhere below it, whatever its name.
bool StartsAnAd(const Element& control) {
    const std::vector<Image*> images = control.Target->GetAllInChildren<Image>();
    return std::any_of(images.begin(), images.end(),
                       [](const Image* image) { return image->Picture == Sprite::Find("kit/play"); });
}

std::optional<Element> AnyWithoutAd(Controls controls, Random& random) {
    std::erase_if(controls, StartsAnAd);
    if (controls.empty())
        return {};
    return controls[random.Range(0, static_cast<int>(controls.size()))];
}

/// Of controls that each show a skill.
Element BestSkill(const Controls& controls) {
    const auto rank = [](const Element& control) {
        return RankOf(control.Target->GetInChildren<SkillUiBase>()->SkillID);
    };
    return *std::min_element(controls.begin(), controls.end(),
                             [&](const Element& a, const Element& b) { return rank(a) < rank(b); });
}

std::optional<Element> ChooseSkill(Controls controls) {
    if (std::optional<Element> receive = Named(controls, {"ReceiveBtn"}))
        return receive;
    std::erase_if(controls, [](const Element& control) { return !control.Target->Get<SkillSelectCtrl>(); });
    constexpr std::size_t kReels = 3;
    // Only controls that take taps get here, so this waits until all three reels can be chosen
    // from.
    if (controls.size() < kReels)
        return {};
    return BestSkill(controls);
}

/// The cards lock once enough of them are chosen.
std::optional<Element> ChooseEndlessSkill(const Controls& controls) {
    Controls cards = controls;
    std::erase_if(cards, [](const Element& control) {
        const auto* card = control.Target->Get<SkillUiBase>();
        return !card || card->IsChosen || card->IsLock;
    });
    // One card is picked per call. Once all are chosen or locked, only the button that takes them
    // is left, and until it takes taps the bot waits.
    return cards.empty() ? Named(controls, {"ReceiveBtn"}) : BestSkill(cards);
}

std::optional<Element> ChooseInMenu(const Controls& controls, Random& random) {
    // The tutorial leaves only its own target within reach.
    if (Scene::Find("GuidePanel(Clone)"))
        return controls.empty() ? std::nullopt : std::optional(controls.front());
    // Leaves an open window first and returns to the battle tab last. The random tap below is for
    // when none of these is within reach.
    if (std::optional<Element> way = Named(controls, {"Close", "QuitButton", "Battle"}))
        return way;
    return AnyWithoutAd(controls, random);
}

} // namespace

bool IsMenuClear(const Driver& driver) {
    const std::optional<Element> start = driver.Find("StartButton");
    return start && start->Tappable;
}

std::optional<Element> ChooseControl(const Driver& driver, const BotOptions& options, Random& random) {
    Controls controls = driver.Elements();
    // Everything below sees only controls that can be tapped now, so a button that is shown but
    // disabled counts as absent.
    std::erase_if(controls, [](const Element& element) {
        return !element.Tappable || !element.Target->Get<Control>();
    });

    // At least one form must be open, which Bot::Act checks before it asks.
    const std::string form = driver.Forms().back();
    if (form == "LoadingForm")
        return {};
    if (form == "MenuForm")
        return IsMenuClear(driver) ? std::nullopt : ChooseInMenu(controls, random);
    // It also covers a form that has opened after it.
    if (driver.IsOpen("PauseForm"))
        if (std::optional<Element> way = Named(controls, {"ResumeButton", "NoButton"});
            way || form == "PauseForm")
            return way;
    if (form == "SkillForm")
        return ChooseSkill(std::move(controls));
    if (form == "EndlessSkillForm")
        return ChooseEndlessSkill(controls);
    // The give-up button comes after three seconds, by when an ad would have started.
    if (form == "RebornForm")
        return options.WatchesAds ? Named(controls, {"ReturnBtn", "RebornButton"})
                                  : Named(controls, {"ReturnBtn"});
    return AnyWithoutAd(std::move(controls), random);
}

} // namespace Kavren
