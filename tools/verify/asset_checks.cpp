/*
 * Checks that the files which table rows lead to have been baked. Each row's fields are joined
 * into a path and handed to Content, which collects faults instead of stopping, so one pass covers
 * all the tables.
 */
#include "verify/checks.h"

#include <fmt/core.h>

namespace Kavren::Bake {

void CheckAssetTables(Content& content) {
    // Loops over row types, not rows, so the fault is placed at the tables' folder.
    ForEachTable([&]<class Row>(const Row&) {
        content.NeedAsset({{"content/tables"}, Row::kTable}, fmt::format("DataTables/{}.bytes", Row::kTable));
    });

    for (const auto& [id, row] : content.Table<DREntity>())
        content.NeedAsset({row.at, "AssetName"},
                          fmt::format("Entities/{}/{}.json", row.SubFolder, row.AssetName));
    for (const auto& [id, row] : content.Table<DRUIForm>()) {
        content.NeedAsset({row.at, "AssetName"}, "UI/UIForms/" + row.AssetName + ".json");
        content.NeedOneOf({row.at, "UIGroupName"}, row.UIGroupName, {"Default", "Popup", "Loading"});
    }
    for (const auto& [id, row] : content.Table<DRScene>()) {
        content.NeedAsset({row.at, "AssetName"}, "Scenes/" + row.AssetName + ".json");
        // An id of 0 means a scene without music.
        content.NeedRowUnlessZero<DRMusic>({row.at, "BackgroundMusicId"}, row.BackgroundMusicId);
    }

    // Nothing is appended here, so AssetName must carry its own extension, unlike the JSON assets
    // above.
    for (const auto& [id, row] : content.Table<DRMusic>())
        content.NeedAsset({row.at, "AssetName"}, "Music/BackGroundMusic/" + row.AssetName);
    for (const auto& [id, row] : content.Table<DRSound>()) {
        content.NeedAsset({row.at, "AssetName"}, "Music/Sounds/" + row.AssetName);
        // A range of -0.5 to 0.2 passes; a PitchMin of exactly -1 does not.
        content.Need({row.at, "PitchMin"}, row.PitchMin > -1 && row.PitchMin <= row.PitchMax,
                     "must be above -1 and at most PitchMax");
    }
    for (const auto& [id, row] : content.Table<DRUISound>())
        content.NeedAsset({row.at, "AssetName"}, "Music/Sounds/" + row.AssetName);
}

} // namespace Kavren::Bake
