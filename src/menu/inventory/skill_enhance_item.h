#pragma once

#include "shell/forms/ui_base.h"

namespace Kavren {

class Image;
class Template;
class Text;
struct InventoryItemData;

/// One bonus of an accessory: the hero skill that it raises, and by how much.
class SkillEnhanceItem final : public UIBase {
public:
    void Bind(Fields& fields) override;

    /// Puts a copy of `line` into `container` for each bonus of `accessory`.
    static void ListBonuses(const InventoryItemData& accessory, const Template& line, Node& container);

private:
    void Initialize(int skillid, float value);

    Text* m_NameText = nullptr;
    Text* m_DescriptionText = nullptr;
    Image* m_SkillIcon = nullptr;
};

} // namespace Kavren
