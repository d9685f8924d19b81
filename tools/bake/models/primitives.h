#pragma once

#include "bake/core/yaml.h"
#include "bake/models/shapes.h"

namespace Kavren::Bake {

/// The mesh of a shape whose first key names a primitive and gives its size.
Mesh ReadPrimitive(const Yaml& shape);

} // namespace Kavren::Bake
