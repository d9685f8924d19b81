/*
 * Fills the light settings from a template, leaving the default for each field not given.
 */
#include "platform/scene/lighting.h"

#include "platform/scene/fields.h"

namespace Kavren {

void Lighting::Bind(Fields& fields) {
    fields.Optional("sun", Settings.Sun);
    fields.Optional("light", Settings.Light);
    fields.Optional("shade", Settings.Shade);
    fields.Optional("rim", Settings.Rim);
    if (const std::optional<FieldValue> background = fields.Find("background"))
        ReadField(*background, Settings.Background.emplace());
}

} // namespace Kavren
