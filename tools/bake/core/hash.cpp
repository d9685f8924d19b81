#include "bake/core/hash.h"

#include <fmt/core.h>

namespace Kavren::Bake {

Hash& Hash::Add(std::string_view bytes) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    for (const unsigned char byte : bytes)
        m_Value = (m_Value ^ byte) * kPrime;
    // The length keeps "ab", "c" apart from "a", "bc".
    m_Value = (m_Value ^ (bytes.size() + 0x100)) * kPrime;
    return *this;
}

std::string Hash::Hex() const {
    return fmt::format("{:016x}", m_Value);
}

} // namespace Kavren::Bake
