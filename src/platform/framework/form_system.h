#pragma once

#include "platform/scene/node.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Kavren {

class EventBus;

/// What a form is opened with: nothing, a number, or the object that it serves.
using FormData = std::variant<std::monostate, int, Object*>;

/// The behaviour of one screen, a component on the root of the form's template. Every opening makes a fresh
/// copy of the template (`OnInit`, then `OnOpen`) and closing destroys it, so a form always starts empty and
/// its handles, subscriptions and tweens end when it closes.
class FormLogic : public Component {
public:
    bool IsOpen() const { return m_Open; }

    virtual void OnInit(const FormData&) {}
    virtual void OnOpen(const FormData&) {}
    virtual void OnClose() {}
    /// A form that pauses those it covers has opened above it in its group, or has closed again. A paused
    /// form stays visible but gets no updates. Every form is also resumed once right after it has opened.
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}

private:
    friend class FormSystem;

    bool m_Open = false;
    bool m_Paused = true;
    bool m_PausesCovered = false;
    int m_DepthInGroup = 0;
    std::string m_AssetPath;
    std::string m_Group;
};

/// Queued by every opening. The handle is empty when the form has closed again by then.
struct OpenUIFormSuccessEvent {
    Handle<FormLogic> Form;
    FormData UserData;
};

/// The open forms, stacked in named groups.
class FormSystem {
public:
    explicit FormSystem(EventBus& events) : m_Events(events) {}

    void AddGroup(const std::string& name, int depth, Node& root);

    /// Opens it at once, on top of its group. Throws `AssetError`.
    FormLogic& Open(const std::string& assetPath, std::string_view group, bool pauseCovered, FormData data);
    /// Closing twice is harmless.
    void Close(FormLogic& form);
    bool IsOpen(const std::string& assetPath) const;
    /// In the order they were opened.
    std::vector<FormLogic*> All() const;
    template <class Form>
    Form* Find() const {
        for (FormLogic* form : All())
            if (auto* found = dynamic_cast<Form*>(form))
                return found;
        return nullptr;
    }

    void Update(float elapseSeconds, float realElapseSeconds);

private:
    struct Group {
        int Depth = 0;
        Node* Root = nullptr;
    };

    void Restack(std::string_view group);

    EventBus& m_Events;
    std::map<std::string, Group, std::less<>> m_Groups;
    std::vector<Handle<FormLogic>> m_Forms;
};

} // namespace Kavren
