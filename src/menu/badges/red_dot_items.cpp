/*
 * Asks a module's question at intervals and switches its marks to match the answer.
 */
#include "menu/badges/red_dot_items.h"

#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "shell/profile/profile.h"

namespace Kavren {

namespace {
constexpr float Interval = 1;
}

void ModuleRedDotItemBase::Awake() {
    m_RedDotTrs = GetNode().FindAllWithTag("RedDot");
    // Read once, so a chapter unlocked later counts only after the next `Awake`.
    StartToCount = ProfileReader::GetGlobalData(Constant::Game::CurrentUnlockChapter) >= StartToCheckChapter;
}

void ModuleRedDotItemBase::Update() {
    if (!StartToCount)
        return;
    CountTime += Time::Delta();
    if (CountTime < Interval)
        return;
    // Starting from zero means one question after a long frame, not several.
    CountTime = 0;
    const bool lit = m_Question();
    for (Node* mark : m_RedDotTrs)
        mark->SetActive(lit);
}

} // namespace Kavren
