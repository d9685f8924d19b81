#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Kavren::Bake {

std::string ReadFile(const std::filesystem::path& path);

/// Creates the folders on the way. A reader sees the old file or the whole new one, never a part.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// The files below `folder` in name order; none when there is no such folder.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder);

/// A scratch folder that goes away, with what is in it, when this object does.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(std::string_view name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

} // namespace Kavren::Bake
