#pragma once

#include <stdexcept>
#include <string>

namespace Kavren::Bake {

/// A place in a source file. Line 0 stands for the file as a whole.
struct Location {
    std::string file;
    int line = 0;

    std::string ToString() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

/// Bad content. It fails the job that met it; the other jobs go on, so one run lists every bad file.
class ContentError : public std::runtime_error {
public:
    ContentError(const Location& at, const std::string& reason)
        : std::runtime_error(at.ToString() + ": " + reason) {}
};

} // namespace Kavren::Bake
