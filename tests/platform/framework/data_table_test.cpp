/*
 * Builds table files byte by byte and checks how DataTable reads them and what it says about
 * broken ones. Row puts a length in front of a block of columns, and DRPet::Columns names the
 * fields in the order in which they lie in the file.
 */
#include "platform/framework/data_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Kavren {
namespace {

using namespace std::string_literals;
using testing::StartsWith;
using testing::ThrowsMessage;

struct DRPet {
    static constexpr const char* kTable = "Pet";

    int Id = 0;
    float Weight = 0;
    bool Tame = false;
    std::string Name;

    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("Weight", Weight);
        v("Tame", Tame);
        v("Name", Name);
    }
};

std::string Row(const std::string& columns) {
    // The length is a four-byte little-endian number of which only the lowest byte is filled, so
    // the columns must stay below 256 bytes. The longest row here has 216.
    return static_cast<char>(columns.size()) + "\0\0\0"s + columns;
}

/// Id 258, weight 1.5, and a bool that is neither 0 nor 1.
const std::string kFixedColumns = "\x02\x01\0\0"s + "\0\0\xC0\x3F"s + "\x02";
// Must stay below kFixedColumns, since globals in one file are initialised in order.
const std::string kRex = Row(kFixedColumns + "\x03Rex");

TEST(DataTable, ReadsEachColumnTypeAndSkipsSpareBytes) {
    const std::string longName(200, 'x');
    DataTables tables;
    EXPECT_THROW(tables.Get<DRPet>(), AssetError);
    // C8 01 is the name's length in groups of seven bits: 72 + 1 * 128 = 200. The spare bytes
    // count towards the row's length, so the second row is found only if they are skipped.
    tables.Load<DRPet>("Pet.bytes", Row(kFixedColumns + "\xC8\x01" + longName + "spare") +
                                        Row("\xFF\xFF\xFF\xFF"s + std::string(6, '\0')));

    const DataTable<DRPet>& pets = tables.Get<DRPet>();
    ASSERT_EQ(pets.Count(), 2);
    // The second row of the file comes first, because the rows are ordered by Id.
    EXPECT_EQ(pets.All()[0].Id, -1);
    const DRPet& pet = pets.Get(258);
    EXPECT_EQ(std::tie(pet.Weight, pet.Tame, pet.Name), std::tuple(1.5f, true, longName));
    EXPECT_EQ(pets.Find(7), nullptr);
    EXPECT_EQ(pets.Find(259), nullptr);
    EXPECT_THROW(pets.Get(7), AssetError);
}

TEST(DataTable, ABrokenFileIsNamedWithItsRowAndColumn) {
    // Six bytes hold the Id and half of Weight. Twelve FF bytes are a length whose continuation
    // bit never ends.
    const std::pair<std::string, std::string> cases[] = {
        {kRex + Row(kFixedColumns.substr(0, 6)), "row 2: it ends inside column Weight"},
        {Row(kFixedColumns + "\x04Rex"), "row 1: it ends inside column Name"},
        {Row(kFixedColumns + std::string(12, '\xFF')), "row 1: column Name has an impossible length"},
        {"\xFF\xFF\xFF\xFF" + kRex, "row 1: its length is -1"},
        {kRex + kRex, "two rows have the Id 258"},
    };
    for (const auto& [bytes, error] : cases) {
        EXPECT_THAT([&] { DataTable<DRPet>("Pet.bytes", bytes); },
                    ThrowsMessage<AssetError>(StartsWith("Pet.bytes: " + error)));
    }
    for (std::size_t length = 1; length < kRex.size(); ++length)
        EXPECT_THROW(DataTable<DRPet>("Pet.bytes", kRex.substr(0, length)), AssetError) << length;
}

} // namespace
} // namespace Kavren
