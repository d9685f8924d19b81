#pragma once

#include "platform/core/text.h"

#include <map>
#include <memory>
#include <string>

namespace Kavren {

/// Creates the subclasses of `Base` by class name, for kinds that data selects. Each kind fills its one
/// registry explicitly.
template <class Base, class... Args>
class Registry {
public:
    template <class... Kinds>
    Registry& Add() {
        (AddAs<Kinds>(TypeName<Kinds>()), ...);
        return *this;
    }
    template <class Kind>
    Registry& AddAs(std::string_view name) {
        m_Makers[std::string(name)] = [](Args... args) -> std::unique_ptr<Base> {
            return std::make_unique<Kind>(std::forward<Args>(args)...);
        };
        return *this;
    }

    bool Has(std::string_view name) const { return m_Makers.find(name) != m_Makers.end(); }
    /// Null for a name that no class has.
    std::unique_ptr<Base> Create(std::string_view name, Args... args) const {
        const auto found = m_Makers.find(name);
        return found == m_Makers.end() ? nullptr : found->second(std::forward<Args>(args)...);
    }

private:
    std::map<std::string, std::unique_ptr<Base> (*)(Args...), std::less<>> m_Makers;
};

} // namespace Kavren
