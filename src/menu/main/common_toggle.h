#pragma once

#include "shell/forms/ui_base.h"

#include <vector>

namespace Kavren {

class Image;
struct Sprite;

/// A tab of the inventory's two bags. The equipment bag opens first when anything is owned, else the
/// fragments.
class CommonToggle final : public UIBase {
public:
    void Bind(Fields& fields) override;
    void Start() override;

private:
    void Show(bool on);

    Node* m_Content = nullptr;
    Image* SlotBg = nullptr;
    /// Off and on.
    std::vector<const Sprite*> StatusSprites;
};

} // namespace Kavren
