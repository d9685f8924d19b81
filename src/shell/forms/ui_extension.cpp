/*
 * Opens a form by its table row, which supplies the asset, the group and whether covered forms
 * pause. Callers must expect null, which also comes back for an id without a row.
 */
#include "shell/forms/ui_extension.h"

#include "shell/assets/asset_utility.h"
#include "shell/assets/row_lookup.h"
#include "shell/tables/asset_rows.h"

namespace Kavren {

FormLogic* UIExtension::OpenUIForm(UIFormId id, FormData userData) {
    const DRUIForm* row = FindRowOrLog<DRUIForm>(static_cast<int>(id));
    if (!row)
        return nullptr;
    const std::string asset = AssetUtility::GetUIFormAsset(row->AssetName);
    if (!row->AllowMultiInstance && GameEntry::UI().IsOpen(asset))
        return nullptr;
    return &GameEntry::UI().Open(asset, row->UIGroupName, row->PauseCoveredUIForm, userData);
}

} // namespace Kavren
