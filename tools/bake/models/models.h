#pragma once

#include "bake/core/context.h"
#include "platform/scene/model.h"

namespace Kavren::Bake {

/// The models that the source `name` makes, by name: itself, or one for each combination of its variants.
std::map<std::string, Model> BuildModels(const std::string& name, const std::map<std::string, Yaml>& sources,
                                         const std::map<std::string, Yaml>& sharedClips);

/// The names of all the models that BakeModels makes, for checking what refers to them.
std::vector<std::string> ModelNames(const Context& context);

/// content/models/<name>.yaml becomes Models/<name>.model, unless it is in a folder called "pieces".
void BakeModels(Context& context);

} // namespace Kavren::Bake
