#pragma once

#include "menu/boxes/treasure_box_manager.h"
#include "shell/forms/ui_base.h"

namespace Kavren {

class Button;
class Template;
class Text;

/// The panel of the two treasure boxes. A box opens for free once its cool-down is over, else for a key, and
/// the normal one also for a video. The reward is granted at the tap; the opening and the cards only show it.
class TreasurePanelCtrl final : public UIBase {
public:
    void Bind(Fields& fields) override;
    void Update() override;

    void Init();

private:
    struct BoxView {
        void Bind(Fields& fields);

        BoxType Type = BoxType::白银;
        Button* OpenBtn = nullptr;
        Text* CdText = nullptr;
        Text* KeyCountText = nullptr;
        /// Covers the button while it offers a video.
        Node* VideoLook = nullptr;
        /// The two steps of the opening.
        const Template* Open1 = nullptr;
        const Template* Open2 = nullptr;
        bool IsFree = false;
    };

    static void UpdateColdTime(BoxView& box);
    void OnClickOpenBtn(BoxView& box);
    void GetNormalAdsCallBack();
    void Open(const BoxView& box);
    void ShowEffect(const Template* effect);
    void ShowCards(const BoxReward& reward);

    BoxView m_Normal;
    BoxView m_Advance;
    Button* OkButton = nullptr;
    const Template* m_MaterialRewardItemUICtrl = nullptr;
    const Template* m_OrnamentsRewardItemUICtrl = nullptr;
    const Template* m_EquipmentRewardItemUICtrl = nullptr;

    Handle<Node> m_Effect;
};

} // namespace Kavren
