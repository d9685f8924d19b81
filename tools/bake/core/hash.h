#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Kavren::Bake {

/// A running 64-bit FNV-1a digest of everything that an output depends on.
class Hash {
public:
    Hash& Add(std::string_view bytes);
    Hash& Add(const Hash& other) { return Add(other.Hex()); }

    std::string Hex() const;

private:
    std::uint64_t m_Value = 0xcbf29ce484222325;
};

} // namespace Kavren::Bake
