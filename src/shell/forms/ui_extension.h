#pragma once

#include "platform/framework/form_system.h"

namespace Kavren {

/// The rows of the UIForm table.
enum class UIFormId {
    MenuForm = 100,
    GameOnForm = 102,
    SkillForm = 103,
    QuestionForm = 105,
    PauseForm = 106,
    LoadingForm = 107,
    SettlementForm = 108,
    RebornForm = 109,
    EndlessSkillForm = 110,
    EndlessSettlementForm = 111,
};

namespace UIExtension {
/// Null when the form allows one instance and is open already.
FormLogic* OpenUIForm(UIFormId id, FormData userData = {});
} // namespace UIExtension

/// The object that a form was opened for, or null when it is not a `T`.
template <class T>
T* OpenedFor(const FormData& userData) {
    Object* const* object = std::get_if<Object*>(&userData);
    return object ? dynamic_cast<T*>(*object) : nullptr;
}

} // namespace Kavren
