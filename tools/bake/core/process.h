#pragma once

#include <string>
#include <vector>

namespace Kavren::Bake {

struct ProgramOutput {
    std::string out;
    std::string err;
};

/// Runs `command[0]` from the PATH, without a shell, and returns what it printed. Throws, quoting the
/// program's own message, when it is missing or exits non-zero.
ProgramOutput RunProgram(const std::vector<std::string>& command);

} // namespace Kavren::Bake
