/*
 * Reads a control's settings from its fields, all of them optional, over the defaults in the
 * class.
 */
#include "platform/ui/control.h"

#include "platform/scene/fields.h"

namespace Kavren {

void Control::Bind(Fields& fields) {
    fields.Optional("interactable", Interactable);
    fields.Optional("disabledColor", DisabledColor);
    fields.Optional("disabledSprite", DisabledPicture);
    fields.Optional("sinks", m_Sinks);
}

} // namespace Kavren
