/*
 * Keeps each rack's offers and the timers' moments in the save. Reading a rack checks the saved
 * ids against the current table and writes back a shorter list if some fail; a rack without a
 * record gets a first draw. Both paths save through SaveCurrentGroupItems, so that reader and
 * writer share one key and format.
 */
#include "menu/store/store_manager.h"

#include "shell/profile/profile.h"
#include "shell/profile/serialize_tools.h"
#include "shell/tables/menu_rows.h"
#include "shell/utility/timer_utility.h"
#include "shell/utility/tool_utility.h"

#include <algorithm>

namespace Kavren::StoreManager {

namespace {

std::string OffersKey(int groupid) {
    return Constant::Numbered(Constant::Game::StoreGroupSubRewardItem, groupid);
}

} // namespace

std::vector<int> GetCurrentGroupItems(int groupid) {
    const std::string key = OffersKey(groupid);
    const auto saved = ProfileReader::ReadRecord(key, SerializeTools::ListFromJson<int>);
    // Only the absence of a record leads to a draw; an empty list is still a record and gives an
    // empty rack.
    if (!saved)
        return GetNewGroupItems(groupid);
    // The table may have changed since these were drawn.
    std::vector<int> offers;
    for (const int id : *saved) {
        const DRStore* row = GameEntry::Table<DRStore>().Find(id);
        // The saved order is kept. If 3, 3, 9 were saved and 9 is gone, only the first 3 stays,
        // and the sizes 1 and 3 differ below.
        if (row && row->GroupId == groupid && offers.size() < kOffersPerRack &&
            std::find(offers.begin(), offers.end(), id) == offers.end())
            offers.push_back(id);
    }
    if (offers.size() != saved->size()) {
        GameEntry::Setting().Reject(key,
                                    "it names offers that are gone, repeated or too many; the rest are kept");
        // Saved so that the next read finds a list that passes whole and is not rejected again.
        SaveCurrentGroupItems(groupid, offers);
    }
    return offers;
}

std::vector<int> GetNewGroupItems(int groupid) {
    std::vector<int> group;
    for (const DRStore& row : GameEntry::Table<DRStore>().All())
        if (row.GroupId == groupid)
            group.push_back(row.Id);
    const std::vector<int> offers = ToolUtility::DrawDistinct(group, kOffersPerRack, Random::Engine());
    SaveCurrentGroupItems(groupid, offers);
    return offers;
}

void SaveCurrentGroupItems(int groupid, const std::vector<int>& itemids) {
    GameEntry::Setting().SetString(OffersKey(groupid), SerializeTools::ListToJson(itemids));
}

std::int64_t Now() {
    return TimerUtility::ConvertDateTimeToLong(WallClock::Now());
}

std::optional<std::int64_t> ReadMoment(const char* key) {
    // Read before Has is asked, because a stamp that cannot be used is dropped by the reading and
    // then counts as missing.
    const std::int64_t moment = GameEntry::Setting().GetLong(key);
    if (!GameEntry::Setting().Has(key))
        return std::nullopt;
    // By way of a date, which keeps a damaged stamp within what can be added and subtracted.
    return TimerUtility::ConvertDateTimeToLong(TimerUtility::ConvertLongToDateTime(moment));
}

} // namespace Kavren::StoreManager
