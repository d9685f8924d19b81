#pragma once

#include <map>
#include <string>

namespace Kavren {

/// Named strings that one procedure leaves for the next.
class DataNodes {
public:
    void Set(const std::string& name, std::string value) { m_Values[name] = std::move(value); }
    /// Empty when it was never set.
    std::string Get(const std::string& name) const {
        const auto found = m_Values.find(name);
        return found == m_Values.end() ? std::string() : found->second;
    }

private:
    std::map<std::string, std::string> m_Values;
};

} // namespace Kavren
