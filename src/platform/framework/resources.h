#pragma once

#include "platform/core/handle.h"

#include <functional>
#include <string>
#include <vector>

namespace Kavren {

class Template;

/// Loads that finish in the framework's next update, in the order they were asked for. One whose owner is
/// gone by then is dropped; one that fails throws `AssetError` out of the frame. Paths are whole asset paths.
class Resources {
public:
    void LoadTemplate(std::string path, Object& owner, std::function<void(const Template&)> loaded);
    void LoadBytes(std::string path, Object& owner, std::function<void(const std::string&)> loaded);

    void Update();

private:
    struct Request {
        Handle<Object> Owner;
        std::function<void()> Finish;
    };

    std::vector<Request> m_Requests;
};

} // namespace Kavren
