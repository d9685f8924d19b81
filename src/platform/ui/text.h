#pragma once

#include "platform/ui/graphic.h"

#include <string>

namespace Kavren {

/// UTF-8 text in a rectangle, with wrapping, shrink-to-fit, an outline and `<color=#RRGGBB>` runs.
class Text final : public Graphic {
public:
    void Bind(Fields& fields) override;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);

    /// In reference pixels.
    int FontSize = 40;

private:
    std::string m_Text;
};

} // namespace Kavren
