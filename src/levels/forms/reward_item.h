#pragma once

#include "shell/events/level_events.h"
#include "shell/forms/ui_base.h"

#include <string>

namespace Kavren {

class Image;
class Text;
struct DREquipment;
struct Sprite;

/// One reward on the results of either mode: some fragments of an item, or an amount of a currency.
class RewardItem final : public UIBase {
public:
    void Bind(Fields& fields) override;

    void Initialize(const DREquipment& equipment, int amount);
    void Initialize(RewardItemType type, int rewardNum);

private:
    void Show(std::string name, const Sprite* icon);

    Image* m_SlotBackGround = nullptr;
    Image* ItemIcon = nullptr;
    Node* m_jiaobiaoObj = nullptr;
    Text* m_MaterialType = nullptr;
    Text* m_CapacityText = nullptr;
    const Sprite* goldsprite = nullptr;
    const Sprite* tpsprite = nullptr;
    const Sprite* honorsprite = nullptr;
    const Sprite* vigorSripte = nullptr;
};

} // namespace Kavren
