/*
 * Splits tab-separated text into rows of cells and hands these out as typed values. The
 * constructor checks the header and keeps each data row with its place in the source. A Line must
 * then be called once per column in the order of the header, since every call takes the next cell
 * and the column name serves only the error messages.
 */
#include "bake/tables/sheet.h"

#include "bake/core/text.h"

#include <fmt/format.h>

namespace Kavren::Bake {

Sheet::Sheet(const Source& source, const std::vector<std::string>& columns) {
    const std::string header = fmt::format("{}", fmt::join(columns, "\t"));
    const std::string badHeader = fmt::format("the header row must be: {}", fmt::join(columns, " "));
    bool sawHeader = false;
    int number = 0;
    for (std::string_view line : Split(source.text, '\n')) {
        // Counted before blank lines and comments are skipped, so that errors name the true line.
        const Location at = source.At(++number);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.starts_with('#'))
            continue;
        if (!sawHeader) {
            if (line != header)
                throw ContentError(at, badHeader);
            sawHeader = true;
            continue;
        }
        const std::vector<std::string_view> cells = Split(line, '\t');
        // A shorter row is accepted, since Next supplies empty text for the missing cells.
        if (cells.size() > columns.size())
            throw ContentError(at, fmt::format("{} cells for {} columns", cells.size(), columns.size()));
        m_Lines.emplace_back(at, std::vector<std::string>(cells.begin(), cells.end()));
    }
    if (!sawHeader)
        throw ContentError(source.At(), badHeader);
}

void Sheet::Line::operator()(const char* column, int& value) {
    const std::string cell = Next();
    const std::optional<int> number = ParseNumber<int>(cell);
    if (!number)
        Fail(column, "a whole number", cell);
    value = *number;
}

void Sheet::Line::operator()(const char* column, float& value) {
    const std::string cell = Next();
    const std::optional<float> number = ParseNumber<float>(cell);
    if (!number)
        Fail(column, "a number", cell);
    value = *number;
}

void Sheet::Line::operator()(const char* column, bool& value) {
    const std::string cell = Next();
    // An empty cell matches neither pair and is refused, so a missing one does not pass for false.
    value = cell == "true" || cell == "1";
    if (!value && cell != "false" && cell != "0")
        Fail(column, "true or false", cell);
}

void Sheet::Line::operator()(const char*, std::string& value) {
    value = Next();
    // Turns a written backslash and n into a line break. The search resumes at the replaced spot,
    // where the break itself cannot match again.
    for (std::size_t at = 0; (at = value.find("\\n", at)) != value.npos;)
        value.replace(at, 2, "\n");
}

std::string Sheet::Line::Next() {
    // Editors trim the tabs before empty last cells.
    return m_Next < m_Cells.size() ? m_Cells[m_Next++] : "";
}

void Sheet::Line::Fail(const char* column, const char* expected, const std::string& cell) const {
    throw ContentError(m_At, fmt::format("column {} must be {}, not '{}'", column, expected, cell));
}

} // namespace Kavren::Bake
