#pragma once

#include "platform/core/handle.h"
#include "platform/core/text.h"

#include <map>
#include <memory>

namespace Kavren {

class Procedures;

/// One stage of the program's life, such as loading, the menu or a battle. There is one instance of each, so
/// its fields survive between visits; its handles, subscriptions and tweens end when it is left.
class Procedure : public Object {
public:
    virtual void OnEnter() {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave() {}

protected:
    /// Takes effect at once: this procedure's `OnLeave`, then the next one's `OnEnter`.
    template <class Next>
    void ChangeState();

private:
    friend class Procedures;

    Procedures* m_Machine = nullptr;
};

/// The state machine of the procedures.
class Procedures {
public:
    /// The one instance of that class, made when it is first asked for.
    template <class Kind>
    Kind& Get() {
        std::unique_ptr<Procedure>& instance = m_Instances[TypeName<Kind>()];
        if (!instance)
            instance = std::make_unique<Kind>();
        return static_cast<Kind&>(*instance);
    }
    /// Also starts the first one.
    template <class Next>
    void ChangeState() {
        Change(Get<Next>(), TypeName<Next>());
    }

    Procedure* Current() const { return m_Current; }
    std::string_view CurrentName() const { return m_CurrentName; }

    void Update(float elapseSeconds, float realElapseSeconds);

private:
    void Change(Procedure& next, std::string_view name);

    std::map<std::string_view, std::unique_ptr<Procedure>> m_Instances;
    Procedure* m_Current = nullptr;
    std::string_view m_CurrentName;
};

template <class Next>
void Procedure::ChangeState() {
    m_Machine->ChangeState<Next>();
}

} // namespace Kavren
