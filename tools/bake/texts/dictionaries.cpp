/*
 * Puts each dictionary through the parser that the game uses and, if it is accepted, outputs the
 * source text itself, not anything rebuilt from the parse. A refusal becomes a `ContentError` at
 * the line the parser reports.
 */
#include "bake/texts/dictionaries.h"

#include "platform/framework/localization.h"
#include "platform/framework/xml_localization_helper.h"

#include <fmt/core.h>

namespace Kavren::Bake {

namespace {

Outputs CheckAndCopy(const Source& source) {
    Localization localization;
    XmlLocalizationHelper parser(localization);
    if (!parser.ParseDictionary(source.text))
        throw ContentError(source.At(parser.ErrorLine()), parser.ErrorReason());
    return {{fmt::format("Localization/{}/Dictionaries/{}.xml", localization.Language(), source.name),
             source.text}};
}

} // namespace

void BakeDictionaries(Context& context) {
    for (const Source& source : context.Sources("texts", ".xml"))
        context.Add({source.file, Hash().Add(source.text), [source] { return CheckAndCopy(source); }});
}

} // namespace Kavren::Bake
