#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace Kavren {

class Button;
class ScrollView;
class Text;

/// The carousel of chapters, beside a scroll view whose content holds a picture for each. It snaps to a page
/// after a swipe, and the chapter in the middle is the one that a run will play. Page 0 is chapter 1.
class PageView final : public Component, public IDragHandler {
public:
    void Bind(Fields& fields) override;
    void Update() override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

    /// Shows the saved chapter, and locks those not reached yet.
    void Init();

private:
    int PageCount() const;
    float PositionOf(int page) const;
    void OnPageChange(int page);
    void ChangeItemsPosition();

    ScrollView* rect = nullptr;
    Text* ChapterNameText = nullptr;
    Text* PassedLvText = nullptr;
    Button* StartBtn = nullptr;
    Node* toggleList = nullptr;
    /// How far a swipe carries on beyond its release, in lengths of itself.
    float sensitivity = 0;

    int currentPageIndex = 0;
    float startDragHorizontal = 0;
    bool stopMove = true;
    /// Seconds since the snap began.
    float startTime = 0;
};

/// One picture of the carousel.
class EnhanceItem final : public Component {
public:
    void Bind(Fields& fields) override;

    void SetLockStatus(bool locked);

private:
    Node* m_LockImg = nullptr;
};

} // namespace Kavren
