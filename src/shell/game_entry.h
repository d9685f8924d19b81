#pragma once

#include "platform/framework/framework.h"

namespace Kavren {

class HPBarComponent;

/// Where the game starts, and its one way to the framework's systems.
namespace GameEntry {
/// Puts up the boot scene and starts the procedures.
void Boot();

inline EventBus& Event() {
    return Framework::Get().Events;
}
inline EntitySystem& Entity() {
    return Framework::Get().Entities;
}
inline FormSystem& UI() {
    return Framework::Get().Forms;
}
inline Settings& Setting() {
    return Framework::Get().Settings;
}
inline DataTables& DataTable() {
    return Framework::Get().Tables;
}
inline Kavren::Localization& Localization() {
    return Framework::Get().Localization;
}
inline SoundGroups& Sound() {
    return Framework::Get().Sounds;
}
inline Resources& Resource() {
    return Framework::Get().Resources;
}
inline Scenes& Scene() {
    return Framework::Get().Scenes;
}
inline DataNodes& DataNode() {
    return Framework::Get().DataNodes;
}
inline Procedures& Procedure() {
    return Framework::Get().Procedures;
}
HPBarComponent& HPBar();

/// The loaded table of a row class: `GameEntry::Table<DRSkill>().Get(id)`.
template <class Row>
const Kavren::DataTable<Row>& Table() {
    return DataTable().Get<Row>();
}
} // namespace GameEntry

} // namespace Kavren
