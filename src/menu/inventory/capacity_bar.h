#pragma once

#include "platform/scene/component.h"

namespace Kavren {

class Image;
class Text;

/// What the player has against what something takes. It turns green when that is enough.
class CapacityBar final : public Component {
public:
    void Bind(Fields& fields) override;

    void ShowPieces(int have, int need);
    /// With the numbers shortened.
    void ShowCurrency(int have, int need);

private:
    void Fill(int have, int need);

    Text* m_CapacityText = nullptr;
    Image* AmountSlider = nullptr;
};

} // namespace Kavren
