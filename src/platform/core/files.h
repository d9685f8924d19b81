#pragma once

#include <filesystem>
#include <string>

namespace Kavren {

/// Sets the folder that holds "Assets/".
void SetAssetRoot(std::filesystem::path root);
const std::filesystem::path& AssetRoot();
bool AssetExists(const std::string& path);
/// The bytes of an asset such as "Assets/GameMain/DataTables/Skill.bytes". Throws `AssetError`.
std::string ReadAsset(const std::string& path);

} // namespace Kavren
