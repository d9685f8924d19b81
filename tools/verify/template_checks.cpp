/*
 * Loads and validates each baked template, and gathers faults both from errors in the log and from
 * AssetError, which ends only the template at hand.
 */
#include "verify/checks.h"

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/scene/template.h"

namespace Kavren::Bake {

void CheckTemplates(Content& content) {
    SetAssetRoot(content.AssetFolder().parent_path().parent_path());
    for (const std::string& path : content.Templates()) {
        Log::SetSink([&](LogKind kind, std::string_view text) {
            if (kind == LogKind::Error)
                content.Report(path + ": " + std::string(text));
        });
        try {
            Template::Load("Assets/GameMain/" + path).Validate();
        } catch (const AssetError& error) {
            content.Report(error.what());
        }
    }
    // The sink holds a reference to a path that is gone after the loop.
    Log::SetSink(nullptr);
}

} // namespace Kavren::Bake
