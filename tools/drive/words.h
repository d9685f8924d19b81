#pragma once

#include "platform/core/math.h"

#include <string>
#include <string_view>

namespace Kavren {

/// The words of a command, taken from the front. Asking for one that is missing or of another kind throws
/// `DriveError`.
class Words {
public:
    explicit Words(std::string_view line);

    bool NextIsNumber() const;
    std::string_view Word();
    /// All that is left, blanks included.
    std::string_view Rest();
    double Number();
    /// A whole number that is not negative.
    int Count();
    Vec2 Point();
    /// Throws unless every word has been taken.
    void End() const;

private:
    std::string_view m_Rest;
};

} // namespace Kavren
