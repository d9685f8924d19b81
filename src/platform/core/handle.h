#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Kavren {

/// Anything that can be pointed at across frames, own a subscription or own a tween. All three end when the
/// object is destroyed or calls `ExpireHandles`, as a pooled entity does when it is hidden.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Makes every handle taken so far read empty. Handles taken afterwards are good.
    void ExpireHandles() { m_Life.reset(); }

protected:
    /// For an object that is as good as gone but not yet freed: handles taken later read empty too.
    void Retire() {
        m_Life.reset();
        m_Retired = true;
    }

private:
    template <class T>
    friend class Handle;

    const std::shared_ptr<char>& Life() const {
        if (!m_Life && !m_Retired)
            m_Life = std::make_shared<char>();
        return m_Life;
    }

    mutable std::shared_ptr<char> m_Life;
    bool m_Retired = false;
};

/// A pointer to an `Object` that reads empty once its target is gone. Keep one of these, not a raw pointer,
/// for anything whose life you do not control; raw pointers are for the parts of one's own template.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_Target(target) {
        if (target)
            m_Life = static_cast<const Object*>(target)->Life();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return m_Life.expired() ? nullptr : m_Target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_Target = nullptr;
    std::weak_ptr<char> m_Life;
};

} // namespace Kavren
