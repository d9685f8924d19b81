#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/text_layout.h"

#include <string>

namespace Kavren {

/// UTF-8 text in a rectangle, with wrapping, shrink-to-fit, an outline and `<color=#RRGGBB>` runs. Its
/// letters are only set when it is drawn or measured.
class Text final : public Graphic, private ILayout {
public:
    void Bind(Fields& fields) override;
    void OnEnable() override;
    void Paint(Painter& painter, const Rect& area) const override;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    /// What it needs at its full font size, wrapped at its present width unless that fits itself to the text.
    Vec2 PreferredSize() const;

    /// In reference pixels.
    int FontSize = 40;
    /// Clear for no outline.
    Rgba OutlineColor{0.114f, 0.137f, 0.278f, 1};

private:
    /// What a result was worked out for.
    struct Inputs {
        int Revision = -1;
        int FontSize = 0;
        Vec2 Room{0};

        bool operator==(const Inputs&) const = default;
    };

    bool Refresh() override;
    TextStyle Style(float width) const;

    std::string m_Text;
    int m_Revision = 0;
    Alignment m_Align;
    LayoutFit m_Fit;
    bool m_Wrap = true;
    bool m_Shrink = true;
    Inputs m_FittedFor;
    mutable Inputs m_SetFor;
    mutable TextBlock m_Block;
};

} // namespace Kavren
