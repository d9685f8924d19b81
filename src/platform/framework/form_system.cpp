/*
 * Opens forms as fresh template copies and closes them by destroying their nodes. m_Forms holds
 * them in opening order, and Restack derives each group's depths and pauses from that order, so
 * both Open and Close must end with it. Callbacks may open or close forms themselves, which is why
 * the flags are set before the calls and m_Open is tested again after them.
 */
#include "platform/framework/form_system.h"

#include "platform/core/errors.h"
#include "platform/framework/event_bus.h"
#include "platform/scene/template.h"

#include <algorithm>

namespace Kavren {

void FormSystem::AddGroup(const std::string& name, int depth, Node& root) {
    // The group keeps a plain pointer, so the root must outlive every opening in it. A name added
    // again replaces the earlier entry.
    m_Groups[name] = {depth, &root};
}

FormLogic& FormSystem::Open(const std::string& assetPath, std::string_view group, bool pauseCovered,
                            FormData data) {
    const auto found = m_Groups.find(group);
    if (found == m_Groups.end())
        throw AssetError(assetPath, "there is no form group \"" + std::string(group) + "\"");
    FormLogic& form = Template::Load(assetPath).Instantiate(found->second.Root).Require<FormLogic>();
    form.m_Open = true;
    form.m_PausesCovered = pauseCovered;
    form.m_AssetPath = assetPath;
    form.m_Group = group;

    // Listed before OnInit, so that a form opened from there lands above this one.
    const Handle<FormLogic> handle = &form;
    m_Forms.push_back(handle);
    form.OnInit(data);
    // OnInit may already have closed the form.
    if (form.m_Open)
        form.OnOpen(data);
    // A new form starts at depth 0 and paused, so this reports its first depth and, unless a
    // pausing form is above it, resumes it.
    Restack(group);
    m_Events.Fire(OpenUIFormSuccessEvent{handle, data});
    return form;
}

void FormSystem::Close(FormLogic& form) {
    if (!form.m_Open)
        return;
    // Cleared first, so that a Close from inside OnClose returns at once.
    form.m_Open = false;
    std::erase_if(m_Forms, [&form](const Handle<FormLogic>& other) { return !other || other == &form; });
    form.OnClose();
    form.GetNode().Destroy();
    Restack(form.m_Group);
}

void FormSystem::Restack(std::string_view group) {
    // A copy, so that callbacks can change m_Forms during the walk.
    std::vector<FormLogic*> stack = All();
    std::erase_if(stack, [group](const FormLogic* form) { return form->m_Group != group; });
    const int groupDepth = m_Groups.find(group)->second.Depth;
    bool paused = false;
    // From the top down, because a pause reaches the forms below. With A, B and C opened in that
    // order and B pausing, C and B run at depths 3 and 2, and A pauses at 1. Once B closes, C
    // moves to 2 and A resumes.
    for (int depth = static_cast<int>(stack.size()); depth > 0; --depth) {
        FormLogic& form = *stack[depth - 1];
        // The new value is stored before the callback, so a nested Restack does not report it
        // twice.
        if (form.m_Open && form.m_DepthInGroup != depth) {
            form.m_DepthInGroup = depth;
            form.OnDepthChanged(groupDepth, depth);
        }
        if (form.m_Open && form.m_Paused != paused) {
            form.m_Paused = paused;
            paused ? form.OnPause() : form.OnResume();
        }
        // Read after the callbacks: a form that closed itself in one no longer pauses those below.
        paused = paused || (form.m_Open && form.m_PausesCovered);
    }
}

bool FormSystem::IsOpen(const std::string& assetPath) const {
    return std::any_of(m_Forms.begin(), m_Forms.end(),
                       [&](const Handle<FormLogic>& form) { return form && form->m_AssetPath == assetPath; });
}

std::vector<FormLogic*> FormSystem::All() const {
    std::vector<FormLogic*> all;
    for (const Handle<FormLogic>& form : m_Forms)
        if (form)
            all.push_back(form.Get());
    return all;
}

void FormSystem::Update(float elapseSeconds, float realElapseSeconds) {
    // Walks a copy, so a form opened meanwhile waits for the next update and one closed meanwhile
    // is skipped by its flag.
    for (FormLogic* form : All())
        if (form->m_Open && !form->m_Paused)
            form->OnUpdate(elapseSeconds, realElapseSeconds);
}

} // namespace Kavren
