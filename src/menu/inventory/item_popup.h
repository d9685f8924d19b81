#pragma once

#include "shell/forms/ui_base.h"

#include <string>
#include <vector>

namespace Kavren {

class Button;
class EquipmentItemUIBase;
class InventoryMaterialItem;
class Template;
class Text;
struct DREquipment;

/// A popup that is made for one thing and destroyed when it is closed.
class ItemPopup : public UIBase {
public:
    void Bind(Fields& fields) override;
    void Awake() override;

protected:
    void Close();

    Text* m_NameText = nullptr;

private:
    std::vector<Button*> m_CloseButtons;
};

/// Names the item that a fragment belongs to.
class FragmentDescriptionUICtrl final : public ItemPopup {
public:
    void Initialize(const DREquipment& equip);
};

/// What the detail window and the compose window share: picture, name, stat line, skill lines and cost rows.
class ItemWindow : public ItemPopup {
public:
    void Bind(Fields& fields) override;

protected:
    void ShowRow(const DREquipment& equipment);
    void AddSkillLine(const std::string& text);
    InventoryMaterialItem& AddCostRow();

    const DREquipment* m_DRequipment = nullptr;
    Text* m_Enhance1Text = nullptr;
    /// Under the stat: what it does in a fight.
    Text* m_EffectText = nullptr;
    Node* m_SkillDescriptionContent = nullptr;

private:
    EquipmentItemUIBase* m_ItemUIBase = nullptr;
    const Template* m_SkillDescriptionText = nullptr;
    const Template* m_MaterialItem = nullptr;
    Node* m_MaterialItemContent = nullptr;
};

} // namespace Kavren
