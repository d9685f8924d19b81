/*
 * Turns an argument such as "Name@2,-3" into subjects and builds each one as a node in a scene.
 * FindSubjects splits off the place, looks the name up on the disk among the templates and then
 * among the models, and notes which kind each find is. Subject::Instantiate later goes by that
 * note: a model gets a fresh node with a renderer, while a template is loaded from JSON that has
 * been filtered first.
 */
#include "sheet/subjects.h"

#include "platform/core/files.h"
#include "platform/scene/animator.h"
#include "platform/scene/blob_shadow.h"
#include "platform/scene/model_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Kavren::Sheet {
namespace {

namespace fs = std::filesystem;

// What stays depends on the registry: a component is kept only if its type is registered at the
// time of the call.
void DropGameComponents(nlohmann::ordered_json& node) {
    if (node.contains("components")) {
        // Filled as a copy, because erasing entries would disturb the loop over them. The ordered
        // type keeps the components in the order of the file.
        nlohmann::ordered_json kept;
        for (const auto& entry : node["components"].items()) {
            if (Scene::Components().Has(entry.key()))
                kept[entry.key()] = entry.value();
        }
        node["components"] = kept;
    }
    if (node.contains("children")) {
        for (auto& child : node["children"])
            DropGameComponents(child);
    }
}

Node& InstantiateModel(const std::string& name, Node& parent) {
    Node& node = Node::Create(name, &parent);
    const Model& model = Model::Load(name);
    node.Add<ModelRenderer>().Mesh = &model;
    node.Add<Animator>();
    // Only models narrower than 3 units get a shadow: a width of 2 gives a radius of 0.8.
    if (const float width = model.Extent.Max.x - model.Extent.Min.x; width < 3)
        node.Add<BlobShadow>().Radius = width * 0.4f;
    return node;
}

Node& InstantiateTemplate(const std::string& name, Node& parent) {
    const std::string path = "Assets/GameMain/" + name + ".json";
    auto json = nlohmann::ordered_json::parse(ReadAsset(path));
    DropGameComponents(json);
    return Template::FromJson(json.dump(), path).Instantiate(&parent);
}

// Names come back relative to the root and without extension, as the loaders above expect them. A
// file wins over a folder of the same name, and the list is empty when there is neither.
std::vector<std::string> NamesAt(const fs::path& root, const std::string& name,
                                 const std::string& extension) {
    if (fs::is_regular_file(root / (name + extension)))
        return {name};
    std::vector<std::string> names;
    if (fs::is_directory(root / name)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / name)) {
            if (const fs::path& file = entry.path(); file.extension() == extension)
                names.push_back(file.lexically_relative(root).replace_extension().string());
        }
    }
    // Directory iteration has no fixed order, so sorting keeps a sheet's order the same between
    // runs.
    std::sort(names.begin(), names.end());
    return names;
}

Vec3 ParsePlace(const std::string& text) {
    const std::vector<std::string> numbers = Split(text, ',');
    const std::optional<float> x = ParseFloat(numbers.front());
    const std::optional<float> z = ParseFloat(numbers.back());
    // The count is checked too, since "1,2,3" would otherwise pass as x 1 and z 3.
    if (numbers.size() != 2 || !x || !z)
        throw std::runtime_error("a place is written @x,z, not @" + text);
    return {*x, 0, *z};
}

} // namespace

Node& Subject::Instantiate(Node& parent) const {
    Node& node = IsModel ? InstantiateModel(Name, parent) : InstantiateTemplate(Name, parent);
    node.Translate(Position);
    node.SetActive(true);
    return node;
}

std::vector<Subject> FindSubjects(const std::string& argument) {
    const std::vector<std::string> parts = Split(argument, '@');
    const Vec3 place = parts.size() > 1 ? ParsePlace(parts[1]) : kZero;
    const fs::path root = AssetRoot() / "Assets/GameMain";

    std::vector<Subject> subjects;
    // A name that fits both a template and a model yields both, templates first.
    for (const std::string& name : NamesAt(root, parts[0], ".json"))
        subjects.push_back({name, false, place});
    for (const std::string& name : NamesAt(root / "Models", parts[0], ".model"))
        subjects.push_back({name, true, place});
    if (subjects.empty())
        throw std::runtime_error("no baked template, model or folder is called " + parts[0]);
    return subjects;
}

} // namespace Kavren::Sheet
