/*
 * Encodes each table source as binary records. The source's name selects the row type through
 * `kTable`; that type's `Columns` is visited once to fill a row from its cells and again, with
 * `ColumnWriter`, to write it, so both follow one column order.
 */
#include "bake/tables/tables.h"

#include "bake/tables/sheet.h"
#include "shell/tables/rows.h"

#include <bit>

namespace Kavren::Bake {

namespace {

/// The visitor of a row's `Columns` that encodes them.
struct ColumnWriter {
    std::string bytes;

    // Lowest byte first, whatever the machine's own byte order: 258 is written as 02 01 00 00.
    void Word(std::uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(word >> shift);
    }

    void operator()(const char*, int value) { Word(value); }
    void operator()(const char*, float value) { Word(std::bit_cast<std::uint32_t>(value)); }
    void operator()(const char*, bool value) { bytes += static_cast<char>(value); }
    void operator()(const char*, const std::string& value) {
        // The length goes first, seven bits to a byte from the low end, with the top bit saying
        // that more follow: 300 becomes AC 02.
        std::size_t length = value.size();
        for (; length >= 0x80; length >>= 7)
            bytes += static_cast<char>(length | 0x80);
        bytes += static_cast<char>(length);
        bytes += value;
    }
};

template <class Row>
std::string Encode(const Source& source) {
    ColumnWriter file;
    // The map hands out the rows by ascending Id, so reordering the source leaves the output as it
    // was.
    for (auto& [id, row] : ReadRows<Row>(source)) {
        ColumnWriter columns;
        row.Columns(columns);
        file.Word(columns.bytes.size());
        file.bytes += columns.bytes;
    }
    return file.bytes;
}

std::string EncodeByName(const Source& source) {
    std::optional<std::string> bytes;
    ForEachTable([&]<class Row>(const Row&) {
        if (source.name == Row::kTable)
            bytes = Encode<Row>(source);
    });
    if (!bytes)
        throw ContentError(source.At(), "the game has no table of this name");
    return *bytes;
}

} // namespace

void BakeTables(Context& context) {
    for (const Source& source : context.Sources("tables", ".tsv")) {
        context.Add({source.file, Hash().Add(source.text), [source] {
                         return Outputs{{"DataTables/" + source.name + ".bytes", EncodeByName(source)}};
                     }});
    }
}

} // namespace Kavren::Bake
