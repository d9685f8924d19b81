#pragma once

#include "bake/core/yaml.h"
#include "platform/scene/model.h"

namespace Kavren::Bake {

/// The clips of content/clips, by name.
using SharedClips = std::map<std::string, Yaml>;

/// Gives `model`, which has its limbs, a clip for each of the states that `source` lists.
void AddClips(Model& model, const Yaml& source, const SharedClips& shared);

} // namespace Kavren::Bake
