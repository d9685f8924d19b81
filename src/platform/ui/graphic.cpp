/*
 * Reads the fields that graphics share and fades `Color`, killing the previous tween first so that
 * two don't write it together.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/fields.h"

namespace Kavren {

void Graphic::Bind(Fields& fields) {
    fields.Optional("color", Color);
    fields.Optional("blocks", Blocks);
}

Tween Graphic::TweenColor(Rgba color, float seconds) {
    m_ColorTween.Kill();
    m_ColorTween =
        Tween::Run(*this, seconds, [this, from = Color, color](float t) { Color = Mix(from, color, t); });
    return m_ColorTween;
}

} // namespace Kavren
