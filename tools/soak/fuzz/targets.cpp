/*
 * Maps the name in an environment variable to a function that feeds one input to a reader. The
 * table and dictionary feeders are defined here, and abort when a reader breaks its own promises.
 */
#include "soak/fuzz/targets.h"

#include "platform/framework/data_table.h"
#include "platform/framework/localization.h"
#include "platform/framework/xml_localization_helper.h"
#include "shell/tables/rows.h"

#include <fmt/core.h>

#include <cstdlib>

namespace Kavren {

namespace {

// The same bytes are tried as each row type. Find must return the very row listed, so a table that
// accepted two rows with id 7 would abort.
void FeedTable(std::string_view bytes) {
    ForEachTable([bytes]<class Row>(const Row&) {
        try {
            const DataTable<Row> table("fuzzed", bytes);
            for (const Row& row : table.All())
                if (table.Find(row.Id) != &row)
                    std::abort();
        } catch (const AssetError&) {
            // The proper answer to a broken table.
        }
    });
}

void FeedDictionary(std::string_view bytes) {
    Localization localization;
    XmlLocalizationHelper reader(localization);
    // Refusing the input is fine, but only with a line number from 1 up and a reason.
    if (!reader.ParseDictionary(bytes) && (reader.ErrorLine() < 1 || reader.ErrorReason().empty()))
        std::abort();
}

constexpr FuzzTarget kTargets[] = {
    {"save", FeedSave, true},
    {"profile", FeedProfile, true},
    {"table", FeedTable},
    {"dictionary", FeedDictionary},
};

} // namespace

const FuzzTarget& ChosenFuzzTarget() {
    const char* name = std::getenv("KAVREN_FUZZ_TARGET");
    // The null test comes first, as an unset variable gives no string to compare with.
    for (const FuzzTarget& target : kTargets)
        if (name && target.Name == name)
            return target;
    fmt::print(stderr, "Set KAVREN_FUZZ_TARGET to save, profile, table or dictionary.\n");
    std::exit(2);
}

} // namespace Kavren
