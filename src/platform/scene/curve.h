#pragma once

#include "platform/scene/fields.h"

namespace Kavren {

/// A value that changes over a life. A template gives one value, or a list spread evenly from birth to death.
template <class T>
struct Curve {
    /// `t` runs from 0 to 1.
    T At(float t) const {
        const float place = std::clamp(t, 0.f, 1.f) * static_cast<float>(Keys.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        const T& next = Keys[std::min(index + 1, Keys.size() - 1)];
        if constexpr (std::is_same_v<T, Rgba>)
            return Mix(Keys[index], next, glm::fract(place));
        else
            return glm::mix(Keys[index], next, glm::fract(place));
    }

    /// Never empty.
    std::vector<T> Keys;
};

template <class T>
void ReadField(const FieldValue& value, Curve<T>& out) {
    if (value.IsList())
        ReadField(value, out.Keys);
    else
        ReadField(value, (out.Keys = {T()}).front());
    if (out.Keys.empty())
        value.Fail("the list is empty");
}

} // namespace Kavren
