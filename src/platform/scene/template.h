#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Kavren {

class BlueprintTree;
class Node;

/// A baked node tree that can be copied into the scene any number of times. Templates are read once and kept.
class Template {
public:
    /// `path` is the whole asset path, such as "Assets/GameMain/UI/UIForms/MenuForm.json". Throws
    /// `AssetError`.
    static const Template& Load(const std::string& path);
    /// The same from text; `path` is what errors call it.
    static const Template& FromJson(std::string_view json, const std::string& path = "template");
    ~Template();

    const std::string& AssetPath() const { return m_Path; }
    /// A copy named "Name(Clone)", last under `parent`, or under the current scene without one. Its
    /// components are bound, and then woken if it is active. Throws `AssetError`.
    Node& Instantiate(Node* parent = nullptr) const;
    /// Builds and binds a copy outside the scene without waking it, to find what is wrong with the template.
    void Validate() const;

private:
    Template(std::string_view json, const std::string& path);

    std::string m_Path;
    std::unique_ptr<const BlueprintTree> m_Tree;
};

} // namespace Kavren
