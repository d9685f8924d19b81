#pragma once

#include "platform/core/math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kavren {

/// Carries a record to or from JSON. A record names its fields once, in order, for both directions:
/// `void Serialize(Archive& archive) { archive("ID", ID); archive("t", t); }`. A member that the text lacks
/// leaves its field as it is.
class Archive {
public:
    virtual ~Archive() = default;

    template <class T>
    void operator()(std::string_view name, T& field) {
        Member(name, [&] { Value(field); });
    }

    /// The JSON object whose members `fields` names.
    static std::string Write(const std::function<void(Archive&)>& fields);
    /// False when the text does not parse or a member is of the wrong kind or out of range.
    static bool Read(std::string_view json, const std::function<void(Archive&)>& fields);

protected:
    virtual void Member(std::string_view name, const std::function<void()>& value) = 0;
    virtual void Record(const std::function<void()>& members) = 0;
    /// `resize` is told the length that was read; `element` handles each index in turn.
    virtual void List(std::size_t size, const std::function<void(std::size_t)>& resize,
                      const std::function<void(std::size_t)>& element) = 0;
    virtual void Value(bool& value) = 0;
    virtual void Value(int& value) = 0;
    virtual void Value(std::int64_t& value) = 0;
    virtual void Value(float& value) = 0;
    virtual void Value(std::string& value) = 0;

private:
    void Value(Vec3& value);
    void Value(Quat& value);
    template <class T>
    auto Value(T& record) -> decltype(record.Serialize(*this)) {
        Record([&] { record.Serialize(*this); });
    }
    /// An empty pointer stands for a default record.
    template <class T>
    void Value(std::shared_ptr<T>& record) {
        if (!record)
            record = std::make_shared<T>();
        Value(*record);
    }
    template <class T>
    void Value(std::vector<T>& list) {
        List(
            list.size(), [&](std::size_t size) { list.resize(size); },
            [&](std::size_t i) { Value(list[i]); });
    }
};

} // namespace Kavren
