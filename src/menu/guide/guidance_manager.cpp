/*
 * Leads the player through a chain of taps that belongs to the newest unlocked chapter. Init picks
 * the chain and creates the guide panel only if there are steps left to show. Update looks for the
 * node that the current step names, marks it with a GuideItem and places the description beside
 * it. The event for the next step clears that mark and moves the index on, and the guide ends
 * after the last step or when a target stays away too long.
 */
#include "menu/guide/guidance_manager.h"

#include "menu/guide/guide_item.h"
#include "menu/main/menu_form.h"
#include "platform/core/time.h"
#include "platform/scene/fields.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/control.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "shell/assets/custom_resource_mgr.h"
#include "shell/tables/level_rows.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Kavren {

namespace {

// From the unlocked chapter to the RootId of its steps. Chapter 1 uses 99, as 0 belongs to chapter
// 2; a chapter not listed has no guide.
const std::map<int, int> Chapter2RootIdDic{{1, 99}, {2, 0}, {3, 1}, {4, 2}, {5, 3}};

constexpr const char* kNoName = "-1";
/// Long enough for any window to open.
constexpr float kPatienceSeconds = 1;
/// Between the middles of the description and the target, in reference pixels: on the side of the screen's
/// edge, and on the side of its middle, where the finger is.
constexpr float kOuterClearance = 320;
constexpr float kInnerClearance = 480;

std::string DoneKey(int chapter) {
    return Constant::Numbered(Constant::Game::Guide, chapter);
}

/// The first visible node of that name at or below `parent`.
Node* GetAssignTrs(Node* parent, const std::string& name) {
    // A null parent gives null, so searches can be nested without a check in between. The walk
    // visits the remaining nodes too, but the first match is kept.
    Node* found = nullptr;
    if (parent) {
        parent->ForEach([&](Node& node) {
            if (!found && node.ActiveInHierarchy() && node.Name() == name)
                found = &node;
        });
    }
    return found;
}

bool TakesTaps(const Node& node) {
    const Control* control = node.Get<Control>();
    return node.ActiveInHierarchy() && control && control->Interactable;
}

/// Keeps the description off what the tapped object has opened.
float DescriptionYAfter(const std::string& tapped) {
    // These heights are only a starting point, which PlaceDescription shifts when the target is
    // too near.
    if (tapped == "FragmentSlotItem" || tapped == "ComposeButton")
        return -540;
    return tapped == "Mission" ? -240 : 0;
}

} // namespace

void GuidanceManager::Init(MenuForm& form) {
    // Writes each flag back with the value just read, so that every chapter's key is in the save.
    for (const auto& chain : Chapter2RootIdDic)
        ProfileSaver::SaveGlobalData(DoneKey(chain.first),
                                     ProfileReader::GetGlobalData(DoneKey(chain.first)));

    const int chapter = ProfileReader::GetGlobalData(Constant::Game::CurrentUnlockChapter);
    const auto chain = Chapter2RootIdDic.find(chapter);
    if (chain == Chapter2RootIdDic.end() || ProfileReader::GetGlobalData(DoneKey(chapter)) == 1)
        return;
    std::vector<const DRGuideDance*> steps;
    for (const DRGuideDance& row : GameEntry::Table<DRGuideDance>().All()) {
        if (row.RootId == chain->second)
            steps.push_back(&row);
    }
    // Past this point the list has at least one step, which makes index 0 valid for the first
    // search.
    if (steps.empty())
        return;

    auto& guide =
        CustomResourceMgr::InstantiateObject("UI/GuidePanel", &form.GetNode()).Require<GuidanceManager>();
    // The form and the steps must be set before Update is called below, since it reads both. That
    // direct call sets up the first target without waiting for the next frame.
    guide.m_MenuForm = &form;
    guide.m_Chapter = chapter;
    guide.m_Steps = std::move(steps);
    GameEntry::Event().Subscribe(&guide, &GuidanceManager::OnGotoNextGuideStep);
    guide.Update();
}

void GuidanceManager::Bind(Fields& fields) {
    fields.Required("m_Dim", m_Dim);
    fields.Required("m_GuideCircleCtrl", m_GuideCircleCtrl);
    fields.Required("m_Bubble", m_Bubble);
    fields.Required("m_GuideDescriptionText", m_GuideDescriptionText);
}

void GuidanceManager::Update() {
    // The offer to continue a run is answered first.
    m_Dim->SetActive(!m_MenuForm->IsOfferingRun());
    if (m_MenuForm->IsOfferingRun())
        return;

    // A target that was hidden or switched off loses its mark, and the same step is then searched
    // for again.
    if (CurrentGuideStepItem && !TakesTaps(CurrentGuideStepItem->GetNode()))
        CurrentGuideStepItem->Destroy();
    if (CurrentGuideStepItem)
        return;

    Node* target = GetCurRootGuideItem();
    const bool found = target && TakesTaps(*target);
    m_GuideCircleCtrl->FocusCurrentGuideItem(found ? target : nullptr);
    m_Bubble->SetActive(found);
    // Counts only updates that really searched, so time spent on the run offer does not use up the
    // patience. Finding a target starts the count afresh.
    m_SecondsWithoutTarget = found ? 0 : m_SecondsWithoutTarget + Time::kFrameSeconds;
    if (found)
        SetUpGuideItem(*target);
    else if (m_SecondsWithoutTarget >= kPatienceSeconds)
        GuideEnd();
}

Node* GuidanceManager::GetCurRootGuideItem() const {
    const DRGuideDance& step = *m_Steps[m_CurrentGuideStepId];
    Node* root = &m_MenuForm->GetNode();
    if (step.SubNameA == kNoName)
        return GetAssignTrs(root, step.ParentName);
    // The value "-1" marks an unused name. With A alone the search covers the whole form, with A
    // and B it looks for B below A, and with C given it looks for C below B.
    if (step.SubNameB == kNoName)
        return GetAssignTrs(root, step.SubNameA);
    if (step.SubNameC == kNoName)
        return GetAssignTrs(GetAssignTrs(root, step.SubNameA), step.SubNameB);
    return GetAssignTrs(GetAssignTrs(root, step.SubNameB), step.SubNameC);
}

void GuidanceManager::SetUpGuideItem(Node& target) {
    // Positions must be current before the lists scroll, and the description is placed last
    // because scrolling can move the target.
    Ui::UpdateLayout();
    // Goes through all ancestors, so a target in a list within another list is revealed in both.
    for (Node* above = target.Parent(); above; above = above->Parent()) {
        if (ScrollView* list = above->Get<ScrollView>())
            list->Reveal(target);
    }
    CurrentGuideStepItem = &target.Add<GuideItem>();
    m_GuideDescriptionText->SetText(m_Steps[m_CurrentGuideStepId]->Description);
    PlaceDescription(target);
}

void GuidanceManager::PlaceDescription(const Node& target) {
    // In the panel's own space, where zero is the middle and negative values lie below it.
    const float targetY = GetNode().InverseTransformPoint(target.Position()).y;
    float y = m_DescriptionY;
    if (y < targetY && targetY < 0)
        y = std::min(y, targetY - kOuterClearance);
    else if (std::abs(y - targetY) < kInnerClearance)
        y = targetY - std::copysign(kInnerClearance, targetY);
    m_Bubble->GetRect()->SetAnchoredPosition({0, y});
}

void GuidanceManager::OnGotoNextGuideStep(const OnGotoNextGuideStepEvent& event) {
    if (CurrentGuideStepItem)
        CurrentGuideStepItem->Destroy();
    // Hidden until Update has found the next target, so the old text does not linger.
    m_Bubble->SetActive(false);
    m_DescriptionY = DescriptionYAfter(event.ObjectName);
    m_SecondsWithoutTarget = 0;
    // The fragments are spent, so this chain could not be played again from its start.
    if (event.ObjectName == "ComposeButton")
        MarkDone();
    // The index equals the size only here, and the guide is destroyed at once, so no step is read
    // past the end.
    if (++m_CurrentGuideStepId == m_Steps.size())
        GuideEnd();
}

void GuidanceManager::MarkDone() {
    ProfileSaver::SaveGlobalData(DoneKey(m_Chapter), 1);
}

void GuidanceManager::GuideEnd() {
    // May follow an earlier MarkDone from the compose step; writing 1 twice changes nothing. It
    // also runs when patience runs out, so a chain cut short is not offered again.
    MarkDone();
    GetNode().Destroy();
}

} // namespace Kavren
