#pragma once

#include "menu/badges/red_dot_manager.h"
#include "platform/scene/component.h"

#include <vector>

namespace Kavren {

/// Lights the marks tagged "RedDot" below its node while its question is answered with yes. It asks once a
/// second, and not at all before its chapter has been reached.
class ModuleRedDotItemBase : public Component {
public:
    void Awake() override;
    void Update() override;

protected:
    ModuleRedDotItemBase(int startToCheckChapter, bool (*question)())
        : StartToCheckChapter(startToCheckChapter), m_Question(question) {}

private:
    const int StartToCheckChapter;
    bool (*const m_Question)();
    std::vector<Node*> m_RedDotTrs;
    bool StartToCount = false;
    float CountTime = 0;
};

struct MissionModuleRedDotItem final : ModuleRedDotItemBase {
    MissionModuleRedDotItem() : ModuleRedDotItemBase(3, RedDotManager::ReturnMissionModuleRedDot) {}
};
struct TrainingModuleRedDotItem final : ModuleRedDotItemBase {
    TrainingModuleRedDotItem() : ModuleRedDotItemBase(2, RedDotManager::ReturnTrainingModuleRedDot) {}
};
struct BattleModuleRedDotItem final : ModuleRedDotItemBase {
    BattleModuleRedDotItem() : ModuleRedDotItemBase(4, RedDotManager::ReturnBattleModuleRedDot) {}
};
struct BoxRedDotItem final : ModuleRedDotItemBase {
    BoxRedDotItem() : ModuleRedDotItemBase(4, RedDotManager::ReturnBattleModuleRedDot) {}
};
struct EquipmentModuleRedDotItem final : ModuleRedDotItemBase {
    EquipmentModuleRedDotItem() : ModuleRedDotItemBase(2, RedDotManager::ReturnEquipModuleRedDot) {}
};

} // namespace Kavren
