#pragma once

#include "platform/scene/node.h"

#include <string>
#include <vector>

namespace Kavren::Sheet {

/// A template or a model to look at.
struct Subject {
    std::string Name;
    bool IsModel = false;
    Vec3 Position{0};

    /// An active copy without the game's own components, so that no rule runs.
    Node& Instantiate(Node& parent) const;
};

/// What an argument names: a template, a model, or all in a folder of either. "@x,z" after it gives a place.
/// Throws `std::runtime_error` when it names nothing.
std::vector<Subject> FindSubjects(const std::string& argument);

} // namespace Kavren::Sheet
