#include "bake/steps.h"

#include "bake/models/models.h"
#include "bake/tables/tables.h"
#include "bake/texts/configs.h"
#include "bake/texts/dictionaries.h"

namespace Kavren::Bake {

std::vector<Context::Step> AllSteps() {
    return {
        BakeModels,
        BakeTables,
        BakeDictionaries,
        BakeConfigs,
    };
}

} // namespace Kavren::Bake
