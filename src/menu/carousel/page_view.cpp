/*
 * Lays out the chapter pictures one view width apart, snaps the scroll view to a page after a
 * drag, and scales the pictures by their distance from the middle. Positions are normalized, from
 * 0 for the first page to 1 for the last. OnEndDrag picks the page and restarts the timer, Update
 * moves towards it, and OnPageChange brings the texts, toggles and start button in line. Init must
 * run after Bind and before the first drag.
 */
#include "menu/carousel/page_view.h"

#include "levels/chapter/chapter_manager.h"
#include "platform/core/time.h"
#include "platform/scene/fields.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "shell/events/menu_events.h"
#include "shell/forms/texts.h"
#include "shell/profile/profile.h"
#include "shell/tables/level_rows.h"
#include "shell/utility/tool_utility.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Kavren {

namespace {

/// Snaps a second.
constexpr float smooting = 4;
/// A picture is `kSideScale` from `kSideDistance` units off the middle, and `factor` larger in the middle.
constexpr float kSideScale = 0.7f;
// In the middle the scale is 1.1, at 4 units 0.9, and from 8 units on 0.7.
constexpr float kSideDistance = 8;
constexpr float factor = 0.4f;

bool IsUnlocked(int page) {
    // Pages count from 0 and chapters from 1, so with chapter 2 unlocked pages 0 and 1 are open.
    return page < ProfileReader::GetGlobalData(Constant::Game::CurrentUnlockChapter);
}

} // namespace

void PageView::Bind(Fields& fields) {
    fields.Required("rect", rect);
    fields.Required("ChapterNameText", ChapterNameText);
    fields.Required("PassedLvText", PassedLvText);
    fields.Required("StartBtn", StartBtn);
    fields.Required("toggleList", toggleList);
    fields.Required("sensitivity", sensitivity);
}

void PageView::Init() {
    const Vec2 size = GetNode().GetRect()->Size();
    RectTransform& content = rect->Content();
    content.SetSize({static_cast<float>(PageCount()) * size.x, size.y});
    for (int page = 0; page < PageCount(); ++page) {
        Node& picture = content.GetNode().Child(page);
        // Offsets are taken from the middle of the content. With five pages of width 100 they run
        // from -200 to 200 in steps of 100.
        picture.GetRect()->SetAnchoredPosition({(PositionOf(page) - 0.5f) * (content.Size().x - size.x), 0});
        picture.Require<EnhanceItem>().SetLockStatus(!IsUnlocked(page));
    }
    // This sets currentPageIndex, which the next line needs to jump to the page without a snap.
    OnPageChange(ProfileReader::PlayingChapter() - 1);
    rect->SetNormalizedPosition(PositionOf(currentPageIndex));
    stopMove = true;
    ChangeItemsPosition();
}

void PageView::Update() {
    if (!stopMove) {
        startTime += Time::Delta();
        // The blend starts from wherever the view stands now, not from the point of release, so
        // the approach speeds up. After a quarter of a second the fraction is 1 and the view lands
        // exactly on the page.
        const float fraction = std::min(1.f, startTime * smooting);
        rect->SetNormalizedPosition(
            glm::mix(rect->NormalizedPosition(), PositionOf(currentPageIndex), fraction));
        stopMove = fraction >= 1;
    }
    ChangeItemsPosition();
}

void PageView::OnBeginDrag(const PointerEvent&) {
    // Ends a running snap, which would otherwise pull against the finger.
    stopMove = true;
    startDragHorizontal = rect->NormalizedPosition();
}

void PageView::OnEndDrag(const PointerEvent&) {
    const float position = rect->NormalizedPosition();
    // With five pages and a sensitivity of 1, a drag from 0.25 to 0.35 aims at 0.45, which gives
    // page 2. The clamp keeps the page within the list.
    const float target = std::clamp(position + (position - startDragHorizontal) * sensitivity, 0.f, 1.f);
    // Exactly between two pages, the lower one wins.
    const int page = static_cast<int>(std::ceil(target * static_cast<float>(PageCount() - 1) - 0.5f));
    if (page != currentPageIndex)
        OnPageChange(page);
    // The snap also runs when the page has not changed, to bring the view back to it.
    stopMove = false;
    startTime = 0;
}

int PageView::PageCount() const {
    return rect->Content().GetNode().ChildCount();
}

float PageView::PositionOf(int page) const {
    // Needs at least two pages, since the divisor is the page count less one.
    return static_cast<float>(page) / static_cast<float>(PageCount() - 1);
}

void PageView::OnPageChange(int page) {
    currentPageIndex = page;
    GameEntry::Event().Fire(OnPageChangeEvent{page});
    // A locked chapter can be looked at, but not started.
    StartBtn->Interactable = IsUnlocked(page);
    // The remainder lets the toggles repeat when there are fewer of them than pages.
    toggleList->Child(page % toggleList->ChildCount()).Require<Toggle>().SetOn(true);

    const DRLevelData& chapter = ChapterManager::Row(page + 1);
    const int bestRoom = ProfileReader::GetGlobalData(
        Constant::Numbered(Constant::Game::EachChapterPlayedGameLevel, chapter.Id));
    ChapterNameText->SetText(fmt::format("{}.{}", chapter.Id, TranslateIfKey(chapter.Title)));
    PassedLvText->SetText(fmt::format("{}/{}", bestRoom, chapter.MaxLevel));
}

void PageView::ChangeItemsPosition() {
    for (Node* picture : rect->Content().GetNode().Children()) {
        const float nearness = 1 - std::min(1.f, std::abs(picture->Position().x) / kSideDistance);
        picture->SetLocalScale(Vec3(nearness * factor + kSideScale));
    }
}

void EnhanceItem::Bind(Fields& fields) {
    fields.Required("m_LockImg", m_LockImg);
}

void EnhanceItem::SetLockStatus(bool locked) {
    GetNode().Require<Image>().Color = locked ? ToolUtility::HexToColor("808080FF") : kWhite;
    m_LockImg->SetActive(locked);
}

} // namespace Kavren
