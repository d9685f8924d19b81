/*
 * Decodes binary tables from little-endian bytes. NextRow cuts one row off the rest of the file,
 * and the column overloads then consume that row from the front, in the order in which they are
 * called. Column bytes pass through Take, which checks the bounds, and errors in a row leave
 * through Fail. Named is the untyped lookup behind DataTables::Get.
 */
#include "platform/framework/data_table.h"

#include <cstring>

#include <fmt/core.h>

namespace Kavren {

namespace {

constexpr std::size_t kWordSize = 4;

std::uint32_t LittleEndianWord(std::string_view bytes) {
    std::uint32_t word = 0;
    // The bytes 2C 01 00 00 give 0x2C + 0x100 = 300. Going through unsigned char keeps a byte of
    // 0x80 or more from spreading its sign over the higher bits.
    for (std::size_t i = 0; i < kWordSize; ++i)
        word |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return word;
}

} // namespace

bool TableReader::NextRow() {
    if (m_Rest.empty())
        return false;
    // Counted before the checks, so that an error names the row being read; the first is 1.
    ++m_RowNumber;
    if (m_Rest.size() < kWordSize)
        Fail("the file ends inside the row's length");
    const auto length = static_cast<std::int32_t>(LittleEndianWord(m_Rest));
    m_Rest.remove_prefix(kWordSize);
    // This must come before the cut: substr would quietly shorten the row, and remove_prefix past
    // the end is undefined.
    if (length < 0 || static_cast<std::size_t>(length) > m_Rest.size())
        Fail(fmt::format("its length is {} bytes, but the file has {} left", length, m_Rest.size()));
    // Both views point into the caller's bytes, which must outlive the reader.
    m_Row = m_Rest.substr(0, length);
    m_Rest.remove_prefix(length);
    return true;
}

void TableReader::operator()(const char* column, int& value) {
    value = static_cast<std::int32_t>(LittleEndianWord(Take(column, kWordSize)));
}

void TableReader::operator()(const char* column, float& value) {
    const std::uint32_t word = LittleEndianWord(Take(column, kWordSize));
    std::memcpy(&value, &word, sizeof value);
}

void TableReader::operator()(const char* column, bool& value) {
    value = Take(column, 1)[0] != 0;
}

void TableReader::operator()(const char* column, std::string& value) {
    // The length comes seven bits a byte, lowest first. Four bytes reach 256 MB and cannot overflow.
    std::size_t length = 0;
    // The bytes AC 02 give 44 + (2 << 7) = 300. A fourth byte with its high bit still set ends in
    // Fail.
    for (int shift = 0; shift < 28; shift += 7) {
        const auto byte = static_cast<unsigned char>(Take(column, 1)[0]);
        length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) {
            // Take checks the length against the row before the string allocates anything.
            value = Take(column, length);
            return;
        }
    }
    Fail(fmt::format("column {} has an impossible length", column));
}

std::string_view TableReader::Take(const char* column, std::size_t count) {
    if (count > m_Row.size())
        Fail(fmt::format("it ends inside column {}", column));
    const std::string_view bytes = m_Row.substr(0, count);
    m_Row.remove_prefix(count);
    return bytes;
}

void TableReader::Fail(const std::string& reason) const {
    throw AssetError(m_Path, fmt::format("row {}: {}", m_RowNumber, reason));
}

// The type is lost here. The cast in Get holds only while each row class has a `kTable` of its
// own.
const void* DataTables::Named(std::string_view name) const {
    const auto found = m_Tables.find(name);
    if (found == m_Tables.end())
        throw AssetError(std::string(name), "the table has not been loaded");
    return found->second.get();
}

} // namespace Kavren
