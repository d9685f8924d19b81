#pragma once

#include <map>
#include <memory>

namespace Kavren {

/// One state of the hero or of a monster. Entering is its only hook besides the tick; nothing tells it that
/// it has been left.
class StateBase {
public:
    virtual ~StateBase() = default;

    virtual void OnEnter() {}
    /// Once each battle tick while it is the current state.
    virtual void OnStay() {}
};

/// A state that belongs to a behaviour.
template <class Owner>
class StateTemplate : public StateBase {
public:
    explicit StateTemplate(Owner& behaviour) : owner(behaviour) {}

protected:
    Owner& owner;
};

/// States by id. It has no table of transitions: the states and their owner switch it themselves.
template <class StateId>
class StateMachine {
public:
    /// The first state that is added is entered at once. An id that is taken keeps its state.
    void AddState(StateId id, std::unique_ptr<StateBase> state) {
        m_StateCache.emplace(id, std::move(state));
        if (!m_currentState)
            TranslateState(id);
    }

    /// Enters the state, also when it is the current one. An unknown id changes nothing.
    void TranslateState(StateId id) {
        const auto found = m_StateCache.find(id);
        if (found == m_StateCache.end())
            return;
        m_CurrentId = id;
        m_currentState = found->second.get();
        m_currentState->OnEnter();
    }

    void OnUpdate() {
        if (m_currentState)
            m_currentState->OnStay();
    }

    StateId Current() const { return m_CurrentId; }

private:
    std::map<StateId, std::unique_ptr<StateBase>> m_StateCache;
    StateBase* m_currentState = nullptr;
    StateId m_CurrentId{};
};

} // namespace Kavren
