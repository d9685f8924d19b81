#pragma once

#include "bake/core/context.h"

namespace Kavren::Bake {

/// Parses a template or a part. Unlike plain YAML, it takes an unquoted ${name} inside {...} and [...].
Yaml ParseWithPlaceholders(const Source& source);

/// `tree` without its `params`, each ${name} replaced by the value in `arguments` or else by its default
/// there.
///
/// A placeholder that is a whole value takes the kind of the value, be it a number, list or map; an empty
/// value drops the key or item. An argument that the tree neither declares nor uses is an error.
Yaml ApplyParameters(const Yaml& tree, const Yaml& arguments);

} // namespace Kavren::Bake
