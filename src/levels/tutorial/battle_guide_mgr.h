#pragma once

#include "battle/entity/entity.h"

namespace Kavren {

/// One of the arrows on the floor of a tutorial room. Each starts a little later than the last, so that the
/// glow runs toward the door.
class GuideArrowItem final : public Entity {
public:
    void SetIndex(int index);
};

/// The words and arrows on the floor of the two tutorial rooms.
class BattleGuideMgr {
public:
    void CreateGuideArrowItems(std::string text);
    void ClearGuideItems();

private:
    std::vector<Handle<GuideArrowItem>> guideArrowItems;
    Handle<Node> m_GuideText;
};

} // namespace Kavren
