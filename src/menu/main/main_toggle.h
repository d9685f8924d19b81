#pragma once

#include "platform/scene/component.h"

namespace Kavren {

/// A tab of the bottom bar: shows its page while its toggle is on.
class MainToggle final : public Component {
public:
    void Bind(Fields& fields) override;
    void Awake() override;

private:
    void OnClickToggleButton(bool on);

    Node* m_Content = nullptr;
};

} // namespace Kavren
