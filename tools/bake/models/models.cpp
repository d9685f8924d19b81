/*
 * Adds one bake job for each model source that is not a piece; the job builds all variants of that
 * model. The sources and shared clips are parsed first into one library, which the jobs share and
 * only read. A job pairs each variant's name with its choices, has the model built from them, adds
 * the clips and serialises it under that name.
 */
#include "bake/models/models.h"

#include "bake/models/clips.h"
#include "bake/models/mesh_builder.h"

#include <memory>

namespace Kavren::Bake {
namespace {

using Variants = std::map<std::string, std::vector<const Yaml*>>;

struct Library {
    ModelSources models;
    SharedClips clips;
};

// The added slash lets a folder at the very start match too: "pieces/wheel" is searched as
// "/pieces/wheel", while "mypieces/wheel" does not match.
bool IsPiece(const std::string& name) {
    return ("/" + name).find("/pieces/") != std::string::npos;
}

/// One choice from each list of variants, in every combination: "hero/skin0_gun1".
Variants VariantsOf(const std::string& name, const Yaml& source) {
    Variants variants{{name, {}}};
    const Yaml* axes = source.Find("variants");
    if (!axes)
        return variants;
    for (const Yaml& axis : axes->AsList()) {
        // Each axis multiplies what is there: "hero" with two skins and then two guns gives 2 and
        // then 4 entries. The pointers lead into `source`, which must outlive the result.
        Variants combined;
        for (const auto& [prefix, chosen] : variants) {
            for (const Yaml& choice : axis.AsMap()) {
                auto& choices = combined[prefix + (chosen.empty() ? "/" : "_") + choice.key] = chosen;
                choices.push_back(&choice);
            }
        }
        variants = std::move(combined);
    }
    return variants;
}

SharedClips ReadSharedClips(const std::vector<Source>& sources) {
    SharedClips clips;
    for (const Source& source : sources) {
        const Yaml file = source.ParseYaml();
        for (const Yaml& clip : file.AsMap()) {
            // emplace keeps the first clip of a name, so `other` tells where that one is.
            if (const auto [other, added] = clips.emplace(clip.key, clip); !added)
                clip.Fail("the clip '" + clip.key + "' is also at " + other->second.at.ToString());
        }
    }
    return clips;
}

/// The models that the source `name` makes: itself, or one for each combination of its variants.
std::map<std::string, Model> BuildModels(const std::string& name, const ModelSources& sources,
                                         const SharedClips& sharedClips) {
    const Yaml& source = sources.at(name);
    std::map<std::string, Model> models;
    for (const auto& [variantName, choices] : VariantsOf(name, source)) {
        Model& model = models[variantName] = MeshBuilder::Build(source, choices, sources);
        AddClips(model, source, sharedClips);
    }
    return models;
}

} // namespace

void BakeModels(Context& context) {
    const std::vector<Source> models = context.Sources("models", ".yaml");
    const std::vector<Source> clips = context.Sources("clips", ".yaml");
    const auto library = std::make_shared<Library>();
    library->clips = ReadSharedClips(clips);
    for (const Source& source : models)
        library->models[source.name] = source.ParseYaml();

    // Any model may be a piece of any other, and all of them together bake in a moment.
    std::vector<Source> everything = models;
    everything.insert(everything.end(), clips.begin(), clips.end());
    // One hash covers all models and clips, so a changed piece or clip changes the inputs of each
    // job.
    const Hash inputs = HashOf(everything);
    for (const Source& source : models) {
        if (IsPiece(source.name))
            continue;
        // The job owns a share of the library and its own copy of the name, as both must outlast
        // this function.
        context.Add({source.file, inputs, [library, name = source.name] {
                         Outputs outputs;
                         for (const auto& [variant, model] :
                              BuildModels(name, library->models, library->clips))
                             outputs["Models/" + variant + ".model"] = model.Serialize();
                         return outputs;
                     }});
    }
}

} // namespace Kavren::Bake
