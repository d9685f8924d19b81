/*
 * Queues each load as a closure that reads the asset and calls back in one step when `Update`
 * runs.
 */
#include "platform/framework/resources.h"

#include "platform/core/files.h"
#include "platform/scene/template.h"

#include <utility>

namespace Kavren {

void Resources::LoadTemplate(std::string path, Object& owner, std::function<void(const Template&)> loaded) {
    m_Requests.push_back(
        {&owner, [path = std::move(path), loaded = std::move(loaded)] { loaded(Template::Load(path)); }});
}

void Resources::LoadBytes(std::string path, Object& owner, std::function<void(const std::string&)> loaded) {
    m_Requests.push_back(
        {&owner, [path = std::move(path), loaded = std::move(loaded)] { loaded(ReadAsset(path)); }});
}

void Resources::Update() {
    // The queue is emptied before the loop, so a callback can ask for another load without
    // disturbing it; that one waits for the next update.
    for (const Request& request : std::exchange(m_Requests, {}))
        if (request.Owner)
            request.Finish();
}

} // namespace Kavren
