/*
 * Slides the folds of a curtain to the middle and back. Awake must run before they move, as it
 * stores the places Open returns them to.
 */
#include "levels/forms/transition_item.h"

#include "platform/tween/tween.h"
#include "shell/events/battle_events.h"
#include "shell/game_entry.h"

namespace Kavren {

void TransitionItem::Awake() {
    for (const Node* fold : GetNode().Children())
        EachAphlaGroupPositions.push_back(fold->LocalPosition());
}

void TransitionItem::TransTo(bool isEnd) {
    const int count = GetNode().ChildCount();
    // Three folds take 0.55, 0.45 and 0.35 seconds, the innermost longest. Up to seven folds
    // finish before the one-second delay reopens them.
    for (int i = 0; i < count; ++i)
        Tween::LocalMove(GetNode().Child(i), kZero, static_cast<float>(count - i) * 0.1f + 0.25f);
    if (!isEnd)
        Tween::Delay(*this, 1, [this] { Open(); });
}

void TransitionItem::Open() {
    GameEntry::Event().Fire(OnExplandCameraEvent{false});
    for (int i = 0; i < GetNode().ChildCount(); ++i)
        Tween::LocalMove(GetNode().Child(i), EachAphlaGroupPositions[i],
                         static_cast<float>(i) * 0.15f + 0.3f);
}

} // namespace Kavren
