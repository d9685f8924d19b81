#pragma once

#include "shell/forms/ugui_form.h"

namespace Kavren {

class Text;

/// Covers a change of scene, until the menu or the first room says that it is ready.
class LoadingForm final : public UGuiForm {
public:
    void OnOpen(const FormData& userData) override;
};

/// The dots after "Loading" on the loading screens, and the start picture that goes after half a second.
class LoadPanelCtrl final : public Component {
public:
    void Bind(Fields& fields) override;
    void Update() override;

private:
    Text* m_Text = nullptr;
    Node* GameStartImg = nullptr;
    int m_CurProgressValue2 = 0;
    float DeleteGameStartImgTime = 0;
};

/// Gives the text on its node one of several tips, at random.
class LoadingTip final : public Component {
public:
    void Bind(Fields& fields) override;
    void Awake() override;

private:
    /// Dictionary keys.
    std::vector<std::string> m_Tips;
};

} // namespace Kavren
