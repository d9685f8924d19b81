#pragma once

#include "bake/core/context.h"

#include <string>
#include <vector>

namespace Kavren::Bake {

/// A table as text: a header row of column names, then rows of cells separated by tabs. Empty lines and lines
/// that start with "#" are skipped.
class Sheet {
public:
    /// One row. As the visitor of a row's `Columns`, it fills the fields from its cells, left to right.
    class Line {
    public:
        Line(Location at, std::vector<std::string> cells) : m_At(std::move(at)), m_Cells(std::move(cells)) {}

        const Location& At() const { return m_At; }

        void operator()(const char* column, int& value);
        void operator()(const char* column, float& value);
        void operator()(const char* column, bool& value);
        void operator()(const char* column, std::string& value);

    private:
        std::string Next();
        [[noreturn]] void Fail(const char* column, const char* expected, const std::string& cell) const;

        Location m_At;
        std::vector<std::string> m_Cells;
        std::size_t m_Next = 0;
    };

    /// Refuses a header other than `columns`, and rows with more cells than that.
    Sheet(const Source& source, const std::vector<std::string>& columns);

    std::vector<Line>& Lines() { return m_Lines; }

private:
    std::vector<Line> m_Lines;
};

/// A row that remembers where it was written.
template <class Row>
struct SourceRow : Row {
    Location at;
};

/// The rows of a table's source, by id.
template <class Row>
std::map<int, SourceRow<Row>> ReadRows(const Source& source) {
    std::vector<std::string> columns;
    auto listColumn = [&](const char* name, auto&) { columns.emplace_back(name); };
    Row().Columns(listColumn);

    std::map<int, SourceRow<Row>> rows;
    Sheet sheet(source, columns);
    for (Sheet::Line& line : sheet.Lines()) {
        SourceRow<Row> row{{}, line.At()};
        row.Columns(line);
        if (const auto [first, isNew] = rows.emplace(row.Id, row); !isNew) {
            throw ContentError(row.at, "the Id " + std::to_string(row.Id) + " is already used on line " +
                                           std::to_string(first->second.at.line));
        }
    }
    return rows;
}

} // namespace Kavren::Bake
