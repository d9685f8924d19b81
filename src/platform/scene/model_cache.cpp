/*
 * Turns a model name into a shared model, parsed on first use and kept until the program ends.
 */
#include "platform/core/files.h"
#include "platform/scene/model.h"

#include <unordered_map>

namespace Kavren {

const Model& Model::Load(const std::string& name) {
    static std::unordered_map<std::string, Model> loaded;
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;
    const std::string path = "Assets/GameMain/Models/" + name + ".model";
    // Growth of the map leaves its elements in place, so references handed out earlier stay valid.
    return loaded.emplace(name, Parse(ReadAsset(path), path)).first->second;
}

} // namespace Kavren
