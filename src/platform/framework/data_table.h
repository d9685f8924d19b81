#pragma once

#include "platform/core/errors.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kavren {

/// Walks a binary table: rows back to back, each a 32-bit length and then its columns. It is the visitor that
/// a row's `Columns` is given. Whatever the bytes, it either reads or throws an AssetError with file, row and
/// column.
class TableReader {
public:
    TableReader(std::string path, std::string_view bytes) : m_Path(std::move(path)), m_Rest(bytes) {}

    /// Moves to the next row, skipping what is left of this one; false at the end of the file.
    bool NextRow();

    void operator()(const char* column, int& value);
    void operator()(const char* column, float& value);
    void operator()(const char* column, bool& value);
    void operator()(const char* column, std::string& value);

private:
    std::string_view Take(const char* column, std::size_t count);
    [[noreturn]] void Fail(const std::string& reason) const;

    std::string m_Path;
    std::string_view m_Rest;
    std::string_view m_Row;
    int m_RowNumber = 0;
};

/// The rows of one table, which never change or move once it is loaded. A `Row` has an `int Id` and lists its
/// fields, in file order, in `Columns(visitor)`.
template <class Row>
class DataTable {
public:
    DataTable(const std::string& path, std::string_view bytes) : m_Path(path) {
        for (TableReader reader(path, bytes); reader.NextRow();)
            m_Rows.emplace_back().Columns(reader);
        std::sort(m_Rows.begin(), m_Rows.end(), [](const Row& a, const Row& b) { return a.Id < b.Id; });
        for (std::size_t i = 1; i < m_Rows.size(); ++i) {
            if (m_Rows[i].Id == m_Rows[i - 1].Id)
                throw AssetError(path, "two rows have the Id " + std::to_string(m_Rows[i].Id));
        }
    }

    int Count() const { return static_cast<int>(m_Rows.size()); }

    /// In id order.
    const std::vector<Row>& All() const { return m_Rows; }

    const Row* Find(int id) const {
        const auto found = std::lower_bound(m_Rows.begin(), m_Rows.end(), id,
                                            [](const Row& row, int wanted) { return row.Id < wanted; });
        return found != m_Rows.end() && found->Id == id ? &*found : nullptr;
    }

    /// For an id that the content must have; an id from a save or a player goes through `Find`.
    const Row& Get(int id) const {
        if (const Row* row = Find(id))
            return *row;
        throw AssetError(m_Path, "no row has the Id " + std::to_string(id));
    }

private:
    std::string m_Path;
    std::vector<Row> m_Rows;
};

/// The loaded tables, found by their row class, whose `kTable` is the table's name.
class DataTables {
public:
    /// A table is loaded once: readers keep pointers to its rows, so a second load changes nothing.
    template <class Row>
    void Load(const std::string& path, std::string_view bytes) {
        if (!m_Tables.contains(Row::kTable))
            m_Tables.emplace(Row::kTable, std::make_shared<DataTable<Row>>(path, bytes));
    }

    template <class Row>
    const DataTable<Row>& Get() const {
        return *static_cast<const DataTable<Row>*>(Named(Row::kTable));
    }

private:
    const void* Named(std::string_view name) const;

    std::map<std::string_view, std::shared_ptr<const void>> m_Tables;
};

} // namespace Kavren
