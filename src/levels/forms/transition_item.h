#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

#include <vector>

namespace Kavren {

/// One side of the curtain between rooms. Its children are the folds, innermost first; the template has them
/// off the screen, and they cover it when they stand at this node's origin.
class TransitionItem final : public Component {
public:
    void Awake() override;

    /// Closes, and opens again a second later unless the run is over.
    void TransTo(bool isEnd);

private:
    void Open();

    std::vector<Vec3> EachAphlaGroupPositions;
};

} // namespace Kavren
