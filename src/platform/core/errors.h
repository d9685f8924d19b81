#pragma once

#include <stdexcept>
#include <string>

namespace Kavren {

/// A missing or broken asset. The game cannot go on without it, so nothing catches this but the host, which
/// shows the message and exits non-zero.
class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& path, const std::string& reason)
        : std::runtime_error(path + ": " + reason) {}
};

} // namespace Kavren
