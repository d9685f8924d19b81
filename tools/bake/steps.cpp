#include "bake/steps.h"

#include "bake/texts/configs.h"

namespace Kavren::Bake {

std::vector<Context::Step> AllSteps() {
    return {
        BakeConfigs,
    };
}

} // namespace Kavren::Bake
