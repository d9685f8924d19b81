#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace Kavren {

class Control;

/// Missions, training, battle, equipment, store, treasure boxes and endless mode.
enum class Module { 任务, 训练, 战斗, 装备, 商店, 宝箱, 无尽 };

/// The chapter that the player must have reached for the module to open.
int UnlockChapterOf(Module module);

/// Keeps the way into a module shut until its chapter has been reached. With a padlock to show, the button
/// stays and a tap on it says what to do; without one it is hidden.
class ModuleItem final : public Component, public IPointerHandler {
public:
    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent&) override;

    void RefreshLock();

private:
    Module m_Module = Module::战斗;
    Node* LockObj = nullptr;
    Control* m_Control = nullptr;
    bool LockStatus = false;
};

} // namespace Kavren
