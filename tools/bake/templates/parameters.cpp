/*
 * Fills in ${name} placeholders on the parsed tree rather than in the text, so that a value can be
 * a whole list or map. `ParseWithPlaceholders` swaps the braces for marker characters before
 * parsing, and `ApplyParameters` walks a copy of the tree with a `Substitution`, which finds the
 * markers again. It also collects the names it looks up, which the final check for unknown
 * arguments needs.
 */
#include "bake/templates/parameters.h"

#include <set>

#include <fmt/core.h>

namespace Kavren::Bake {

namespace {

// Private-use characters stand for "${" and "}" while the text goes through the YAML parser.
constexpr std::string_view kOpen = "\uE000";
constexpr std::string_view kClose = "\uE001";

class Substitution {
public:
    Substitution(const Yaml* defaults, const Yaml& arguments)
        : m_Defaults(defaults), m_Arguments(arguments) {}

    /// False when the value is to be dropped.
    bool Apply(Yaml& value) {
        value.key = Interpolate(value.key, value);
        const std::string& text = value.text;
        // The first closing marker being at the very end means that one placeholder makes up the
        // whole value, so it is replaced as a node, under the key it had here. Text such as
        // "${a}-${b}" closes earlier and is interpolated instead.
        if (text.starts_with(kOpen) && text.find(kClose) == text.size() - kClose.size()) {
            Yaml replacement =
                Lookup(text.substr(kOpen.size(), text.size() - kOpen.size() - kClose.size()), value);
            replacement.key = value.key;
            value = std::move(replacement);
            return !value.IsNull();
        }
        value.text = Interpolate(text, value);
        std::vector<Yaml> kept;
        for (Yaml& item : value.items) {
            if (Apply(item))
                kept.push_back(std::move(item));
        }
        value.items = std::move(kept);
        return true;
    }

    bool Knows(const std::string& name) const {
        return m_Used.contains(name) || (m_Defaults && m_Defaults->Find(name));
    }

private:
    const Yaml& Lookup(const std::string& name, const Yaml& user) {
        m_Used.insert(name);
        if (const Yaml* given = m_Arguments.Find(name))
            return *given;
        if (const Yaml* fallback = m_Defaults ? m_Defaults->Find(name) : nullptr)
            return *fallback;
        // The error is placed at the arguments, where the value has to be added, and names the
        // place of use in its text.
        m_Arguments.Fail(fmt::format("no value for ${{{}}}, used at {}", name, user.at.ToString()));
    }

    std::string Interpolate(std::string text, const Yaml& user) {
        for (std::size_t open = 0; (open = text.find(kOpen, open)) != text.npos;) {
            const std::size_t start = open + kOpen.size();
            const std::size_t close = text.find(kClose, start);
            if (close == text.npos)
                user.Fail("a placeholder is not closed");
            const Yaml& value = Lookup(text.substr(start, close - start), user);
            const std::string inserted = value.IsNull() ? "" : value.AsString();
            text.replace(open, close + kClose.size() - open, inserted);
            // The search goes on behind the inserted text, so an argument's own text is not
            // searched for placeholders.
            open += inserted.size();
        }
        return text;
    }

    const Yaml* m_Defaults;
    const Yaml& m_Arguments;
    std::set<std::string> m_Used;
};

} // namespace

Yaml ParseWithPlaceholders(const Source& source) {
    std::string text = source.text;
    for (std::size_t open = 0; (open = text.find("${", open)) != text.npos; ++open) {
        const std::size_t close = text.find_first_of("} \n", open);
        // The closing brace goes first: the opening marker is a byte longer than "${" and would
        // shift the index. A space or line break before the brace leaves the text as it is.
        if (close != text.npos && text[close] == '}')
            text.replace(close, 1, kClose).replace(open, 2, kOpen);
    }
    return Yaml::Parse(text, source.file);
}

Yaml ApplyParameters(const Yaml& tree, const Yaml& arguments) {
    Substitution substitution(tree.Find("params"), arguments);
    Yaml result = tree;
    // The defaults are removed from the copy only; `substitution` still points at those in `tree`.
    std::erase_if(result.items, [](const Yaml& item) { return item.key == "params"; });
    substitution.Apply(result);
    // This has to follow `Apply`, since a name without a default is known only once it has been
    // used.
    for (const Yaml& argument : arguments.AsMap()) {
        if (!substitution.Knows(argument.key))
            argument.Fail(fmt::format("{} has no parameter '{}'", tree.at.file, argument.key));
    }
    return result;
}

} // namespace Kavren::Bake
