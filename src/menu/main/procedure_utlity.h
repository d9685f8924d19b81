#pragma once

/// The quotas that come back with each new local day, and the endless pass count that wears off by the day
/// and by the week. However many days were missed, each reset happens once.
namespace Kavren::ProcedureUtlity {

/// For every entry into the menu.
void ResetTotal();
/// Spends one of today's video openings of the normal box (1) or the advanced one (2), if any is left.
bool isChestOpen(int kind);

} // namespace Kavren::ProcedureUtlity
