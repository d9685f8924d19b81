#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Kavren::Bake {

/// What each job made the last time, and from what. It is kept beside the output folder, so it does not ship.
class Manifest {
public:
    struct Entry {
        std::string inputs;
        std::vector<std::string> outputs;
    };

    explicit Manifest(const std::filesystem::path& out);

    /// The job's entry, if it was made from these inputs and its files are all still there.
    const Entry* FindCurrent(const std::string& job, const std::string& inputs) const;

    /// Records a new state and removes the files that only the old one made.
    void Replace(std::map<std::string, Entry> entries);

private:
    std::filesystem::path m_Out;
    std::filesystem::path m_File;
    std::map<std::string, Entry> m_Entries;
};

} // namespace Kavren::Bake
