/*
 * Locks a menu entry by comparing the profile's unlocked chapter with the one its module needs.
 * RefreshLock stores the result, which the tap handler reads; until its first call the entry
 * counts as open.
 */
#include "menu/main/module_item.h"

#include "platform/scene/fields.h"
#include "platform/ui/control.h"
#include "shell/profile/profile.h"
#include "shell/sdk/sdk_manager.h"

#include <fmt/core.h>

namespace Kavren {

int UnlockChapterOf(Module module) {
    switch (module) {
    case Module::训练:
    case Module::战斗:
        break;
    case Module::装备:
        return 2;
    case Module::任务:
        return 3;
    case Module::宝箱:
        return 4;
    case Module::商店:
    case Module::无尽:
        return 5;
    }
    return 1;
}

void ModuleItem::Bind(Fields& fields) {
    // The names stand in the same order as the values of Module; keep the two in step.
    fields.Choice("m_Module", m_Module,
                  {"missions", "training", "battle", "equipment", "store", "boxes", "endless"});
    fields.Optional("LockObj", LockObj);
    // The control is needed only where there is a padlock, as RefreshLock otherwise hides the
    // node.
    if (LockObj)
        fields.Required("m_Control", m_Control);
}

void ModuleItem::OnPointerClick(const PointerEvent&) {
    // A module that opens at chapter 3 asks the player to clear chapter 2.
    if (LockStatus)
        SdkManager::CreateWarnText(fmt::format("Clear Chapter {} to unlock", UnlockChapterOf(m_Module) - 1));
}

void ModuleItem::RefreshLock() {
    LockStatus =
        ProfileReader::GetGlobalData(Constant::Game::CurrentUnlockChapter) < UnlockChapterOf(m_Module);
    if (LockObj) {
        LockObj->SetActive(LockStatus);
        m_Control->Interactable = !LockStatus;
    } else {
        GetNode().SetActive(!LockStatus);
    }
}

} // namespace Kavren
