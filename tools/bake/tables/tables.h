#pragma once

#include "bake/core/context.h"

namespace Kavren::Bake {

/// content/tables/<Table>.tsv becomes DataTables/<Table>.bytes, in the form that `TableReader` reads.
void BakeTables(Context& context);

} // namespace Kavren::Bake
