/*
 * Builds asset paths by joining strings, without checking that a file exists. Each function adds
 * its folder, and mostly an extension, and ends in GetAsset(), which puts the common root in
 * front; scenes, entities and forms pass through GetTemplateAsset() for their ".json".
 */
#pragma once

#include <string>

/// The path of every kind of baked asset.
namespace Kavren::AssetUtility {

// The path is relative to the root and starts without a slash, since the root already ends in one.
inline std::string GetAsset(const std::string& path) {
    return "Assets/GameMain/" + path;
}
inline std::string GetTemplateAsset(const std::string& path) {
    return GetAsset(path + ".json");
}
inline std::string GetConfigAsset(const std::string& name) {
    return GetAsset("Configs/" + name + ".bytes");
}
inline std::string GetDataTableAsset(const std::string& name) {
    return GetAsset("DataTables/" + name + ".bytes");
}
inline std::string GetDictionaryAsset(const std::string& language, const std::string& name) {
    return GetAsset("Localization/" + language + "/Dictionaries/" + name + ".xml");
}
// Unlike the tables and templates, music and sounds get no extension here, so the file name must
// bring its own.
inline std::string GetMusicAsset(const std::string& fileName) {
    return GetAsset("Music/BackGroundMusic/" + fileName);
}
inline std::string GetSoundAsset(const std::string& fileName) {
    return GetAsset("Music/Sounds/" + fileName);
}
inline std::string GetSceneAsset(const std::string& name) {
    return GetTemplateAsset("Scenes/" + name);
}
// "Monster" and "Boss" give "Assets/GameMain/Entities/Monster/Boss.json".
inline std::string GetEntityAsset(const std::string& subFolder, const std::string& name) {
    return GetTemplateAsset("Entities/" + subFolder + "/" + name);
}
inline std::string GetMonsterAsset(const std::string& name) {
    return GetEntityAsset("Monster", name);
}
inline std::string GetSkillAsset(const std::string& name) {
    return GetEntityAsset("Skill", name);
}
inline std::string GetUIFormAsset(const std::string& name) {
    return GetTemplateAsset("UI/UIForms/" + name);
}
inline std::string GetCostumAsset(const std::string& name) {
    return GetTemplateAsset("CostumAssets/" + name);
}

} // namespace Kavren::AssetUtility
