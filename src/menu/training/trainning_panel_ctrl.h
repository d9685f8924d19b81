#pragma once

#include "shell/forms/ui_base.h"

namespace Kavren {

class Template;
class Text;

/// The training page: the rows within the player's reach, and the sum of their gains.
class TrainningPanelCtrl final : public UIBase {
public:
    void Bind(Fields& fields) override;

    void CreateTrainningUIItem();

private:
    void ShowSummary();

    const Template* m_TrainningUIItemPrefab = nullptr;
    Node* m_TrainningContent = nullptr;
    Text* m_SumContent = nullptr;
};

} // namespace Kavren
