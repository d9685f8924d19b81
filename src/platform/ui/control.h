#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"
#include "platform/ui/sprite.h"

#include <functional>
#include <vector>

namespace Kavren {

/// What buttons and toggles share. A control hears fingers on its whole rectangle, widened to a fingertip if
/// it is smaller. Its pressed and disabled looks are applied while drawing, so they never touch the nodes.
class Control : public Component, public IPointerHandler {
public:
    /// In reference pixels.
    static constexpr float kLeastHitSize = 120;

    void Bind(Fields& fields) override;
    void OnDisable() override { m_Held = false; }
    void OnPointerEnter(const PointerEvent&) override { m_Held = true; }
    void OnPointerExit(const PointerEvent&) override { m_Held = false; }

    bool LooksPressed() const { return m_Held && m_Sinks && Interactable; }

    bool Interactable = true;
    /// Tints the node and all below it while it is not interactable.
    Rgba DisabledColor{0.7f, 0.7f, 0.7f, 1};
    /// Stands in for the picture of its own image meanwhile.
    const Sprite* DisabledPicture = nullptr;

private:
    bool m_Held = false;
    bool m_Sinks = true;
};

/// The callbacks of a control. They may add and remove listeners, or destroy the control, while they are
/// told.
template <class... Args>
class Listeners {
public:
    void AddListener(std::function<void(Args...)> listener) { m_Listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { m_Listeners.clear(); }

protected:
    void Notify(Args... args) const {
        const auto listeners = m_Listeners;
        for (const auto& listener : listeners)
            listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> m_Listeners;
};

} // namespace Kavren
