#pragma once

#include "bake/core/yaml.h"
#include "platform/core/math.h"

#include <vector>

namespace Kavren::Bake {

/// The reflection that takes a model's right side to its left.
extern const Mat4 kMirrorX;

struct Copy {
    Mat4 matrix{1};
    /// Picks from a list of colours. In a grid it makes a chequerboard; a mirror image has its source's.
    int number = 0;
};

/// Where a shape stands: one place for each copy that its keys ask for.
std::vector<Copy> ReadCopies(const Yaml& shape);

} // namespace Kavren::Bake
