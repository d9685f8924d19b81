/*
 * Holds the widgets of a training row, which shows either its locked or its unlocked side.
 */
#pragma once

#include "shell/forms/ui_base.h"

namespace Kavren {

class Button;
class Image;
class Text;
struct DRTrain;
struct Sprite;

/// One row of the training page: its level, its gains, and the price of its next step.
class SubTrainUIItem final : public UIBase {
public:
    void Bind(Fields& fields) override;

    // Keeps a pointer to the row, which must outlive the item.
    void InitUI(const DRTrain& row);

private:
    // Runs from InitUI and again on each gold or TP event, but not for a locked row.
    void UpgradeTrainData();
    void ShowGains(int level);
    void ShowCost(int level);

    Node* LockStatus = nullptr;
    Node* UnlockStatus = nullptr;
    Button* m_UnlockButton = nullptr;
    Button* m_UpgradeButton = nullptr;
    Node* m_FullLevelText = nullptr;
    Text* m_Names = nullptr;
    Text* m_LevelText = nullptr;
    Image* m_LevelBar = nullptr;
    Text* m_Enhance1Des = nullptr;
    Text* m_Enhance2Des = nullptr;
    Text* m_CostText = nullptr;
    Text* m_UnlockConditionText = nullptr;
    Image* m_Icon = nullptr;
    Image* m_CostTypeIcon = nullptr;
    const Sprite* GoldSprite = nullptr;
    const Sprite* TpSprite = nullptr;
    // Null until InitUI, so the methods that redraw the row must not run before it.
    const DRTrain* m_Drtrain = nullptr;
};

} // namespace Kavren
