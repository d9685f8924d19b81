/*
 * Gathers the bake functions from the included headers into one list, so a new kind of source
 * takes part only once its function is entered here as well.
 */
#include "bake/steps.h"

#include "bake/audio/audio.h"
#include "bake/models/models.h"
#include "bake/pictures/atlas.h"
#include "bake/rooms/rooms.h"
#include "bake/tables/tables.h"
#include "bake/templates/templates.h"
#include "bake/texts/configs.h"
#include "bake/texts/dictionaries.h"
#include "bake/texts/font.h"

namespace Kavren::Bake {

std::vector<Context::Step> AllSteps() {
    return {
        BakeAtlas,     BakeFont,  BakeModels, BakeMusic,        BakeSounds,
        BakeTemplates, BakeRooms, BakeTables, BakeDictionaries, BakeConfigs,
    };
}

} // namespace Kavren::Bake
