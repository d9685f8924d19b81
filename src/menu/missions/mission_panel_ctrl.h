#pragma once

#include "shell/forms/ui_base.h"

namespace Kavren {

class Template;

/// The missions page: a row for each mission.
class MissionPanelCtrl final : public UIBase {
public:
    void Bind(Fields& fields) override;

    void CreateMissionUIItem();

private:
    const Template* m_MissionUIItemPrefab = nullptr;
    Node* m_MissionContent = nullptr;
};

} // namespace Kavren
