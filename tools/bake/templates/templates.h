#pragma once

#include "bake/core/context.h"

namespace Kavren::Bake {

/// content/templates/<path>.yaml becomes <path>.json.
void BakeTemplates(Context& context);

/// The baked form of a node tree: its includes resolved, its scalars typed, and each node and component
/// marked with the "$at" of its source for the loader's messages.
std::string TemplateJson(const Yaml& root, const std::vector<Source>& parts);

} // namespace Kavren::Bake
