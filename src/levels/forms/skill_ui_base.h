#pragma once

#include "shell/forms/ui_base.h"

#include <string>
#include <vector>

namespace Kavren {

class Image;
class Text;

/// A skill's icon and title: an entry of the pause form's list.
class SkillItemUI : public UIBase {
public:
    void Bind(Fields& fields) override;

    void Init(int skillId);

    int SkillID = 0;

private:
    Image* SkillImg = nullptr;
    Text* Name = nullptr;
};

/// A skill on offer, with its description. On the endless form it is also chosen and unchosen by a tap.
class SkillUiBase final : public SkillItemUI {
public:
    void Bind(Fields& fields) override;

    /// `values` fill the description's "$" slots. The description stays hidden until `RotateDone`.
    void Init(int skillId, const std::vector<std::string>& values);
    void RotateDone();
    /// From now on a tap flips `IsChosen` and fires `OnChoseSkillEvent`, unless `IsLock`.
    void AddButtonEvent();

    bool IsLock = false;
    bool IsChosen = false;

private:
    void OnClickCurrentSkillBtn();

    Text* m_Description = nullptr;
    Node* TickObj = nullptr;
};

} // namespace Kavren
