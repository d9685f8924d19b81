/*
 * Copies each config source to its output as it stands, without parsing it; the text alone makes
 * up the job's key.
 */
#include "bake/texts/configs.h"

namespace Kavren::Bake {

void BakeConfigs(Context& context) {
    for (const Source& source : context.Sources("configs", ".tsv")) {
        context.Add({source.file, Hash().Add(source.text), [source] {
                         return Outputs{{"Configs/" + source.name + ".bytes", source.text}};
                     }});
    }
}

} // namespace Kavren::Bake
