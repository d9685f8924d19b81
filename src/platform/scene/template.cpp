/*
 * Parses templates into blueprint trees, keeps them for the whole run, and leaves the making of
 * nodes to `TemplateCopy`.
 */
#include "platform/scene/template.h"

#include "platform/core/files.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/template_copy.h"

namespace Kavren {

Template::Template(std::string_view json, const std::string& path)
    : m_Path(path), m_Tree(std::make_unique<BlueprintTree>(json, path)) {}

// Defined here because the tree's type is incomplete in the header.
Template::~Template() = default;

const Template& Template::Load(const std::string& path) {
    static std::unordered_map<std::string, const Template*> loaded;
    // If reading or parsing throws, the entry stays null and the next call tries again.
    const Template*& entry = loaded[path];
    if (!entry)
        entry = &FromJson(ReadAsset(path), path);
    return *entry;
}

const Template& Template::FromJson(std::string_view json, const std::string& path) {
    // Never freed: nodes point into their template, and the scene is never torn down.
    static auto* const kept = new std::vector<std::unique_ptr<Template>>;
    return *kept->emplace_back(new Template(json, path));
}

Node& Template::Instantiate(Node* parent) const {
    return TemplateCopy::Instantiate(m_Tree->Root(), nullptr, parent);
}

void Template::Validate() const {
    // The finished tree is dropped at once, without being adopted by a parent.
    TemplateCopy::Build(m_Tree->Root(), nullptr);
}

} // namespace Kavren
