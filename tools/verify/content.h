#pragma once

#include "bake/core/context.h"
#include "bake/tables/sheet.h"
#include "platform/framework/localization.h"
#include "shell/tables/rows.h"

#include <any>

#include <fmt/core.h>

namespace Kavren::Bake {

/// What a complaint is about: a line, and the column or key on it.
struct Cell {
    Location at;
    std::string name;
};

/// The content as a whole, after a successful bake, for the checks that look across files. Each `Need...`
/// notes a fault and carries on, so that one run lists them all.
class Content {
public:
    template <class Row>
    using Rows = std::map<int, SourceRow<Row>>;

    explicit Content(const Options& options);

    const Context& GetContext() const { return m_Context; }
    const std::filesystem::path& AssetFolder() const { return m_Context.GetOptions().out; }
    /// The baked node trees, as paths below the asset folder.
    std::vector<std::string> Templates() const;

    template <class Row>
    const Rows<Row>& Table() {
        std::any& rows = m_Tables[Row::kTable];
        if (!rows.has_value()) {
            const auto source = m_TableSources.find(Row::kTable);
            rows = source == m_TableSources.end() ? Rows<Row>() : ReadRows<Row>(source->second);
        }
        return std::any_cast<const Rows<Row>&>(rows);
    }

    void Need(const Cell& cell, bool holds, const std::string& otherwise);
    void NeedOneOf(const Cell& cell, const std::string& word, std::initializer_list<std::string_view> words);
    /// `path` is below the asset folder.
    void NeedAsset(const Cell& cell, const std::string& path);
    void NeedKey(const Cell& cell, const std::string& key);
    /// For a text that is translated when it is a key and shown as it stands otherwise: one that reads like
    /// "Form.Title" must be a key.
    void NeedKeyOrText(const Cell& cell, const std::string& text);
    /// The text of `key`, if there is one, holds `mark` from `least` to `most` times.
    void NeedMarks(const std::string& key, char mark, int least, int most);

    template <class Row>
    const Row* NeedRow(const Cell& cell, int id) {
        const auto found = Table<Row>().find(id);
        const bool exists = found != Table<Row>().end();
        Need(cell, exists, fmt::format("the table {} has no row {}", Row::kTable, id));
        return exists ? &found->second : nullptr;
    }

    template <class Row>
    void NeedRowUnlessZero(const Cell& cell, int id) {
        if (id != 0)
            NeedRow<Row>(cell, id);
    }

    /// For a table that the game reads by counting.
    template <class Row>
    void NeedIdsFromOne() {
        int expected = 1;
        for (const auto& [id, row] : Table<Row>()) {
            Need({row.at, "Id"}, id == expected,
                 fmt::format("ids must run from 1 without gaps; expected {}", expected));
            expected = id + 1;
        }
    }

    /// The numbers of a list such as "1 2 3", which must have at least `least`. A piece that is no number is
    /// noted and left out.
    template <class Number>
    std::vector<Number> NeedList(const Cell& cell, const std::string& text, int least, char separator = ' ');

    /// A fault in a part comes up in every template that includes it, and is noted once.
    void Report(std::string fault);
    const std::vector<std::string>& Faults() const { return m_Faults; }

private:
    Context m_Context;
    std::map<std::string, Source> m_TableSources;
    std::map<std::string, std::any> m_Tables;
    Source m_Dictionary;
    Localization m_Texts;
    std::vector<std::string> m_Faults;
};

} // namespace Kavren::Bake
