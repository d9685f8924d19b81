#pragma once

#include "platform/scene/component.h"

#include <vector>

namespace Kavren {

/// A component that is drawn or animated. The live ones of each kind are kept in a list, so that neither the
/// frame loop nor the renderer has to walk the scene for them.
template <class Kind>
class Visual : public Component {
public:
    /// In the order in which they were enabled.
    static const std::vector<Kind*>& Live() { return List(); }

    void OnEnable() final {
        List().push_back(static_cast<Kind*>(this));
        OnPlay();
    }
    void OnDisable() final { std::erase(List(), static_cast<Kind*>(this)); }

protected:
    /// Called each time it becomes live.
    virtual void OnPlay() {}

private:
    static std::vector<Kind*>& List() {
        // Never freed, because the scene's own teardown at exit still takes components off it.
        static auto* list = new std::vector<Kind*>;
        return *list;
    }
};

} // namespace Kavren
