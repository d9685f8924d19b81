/*
 * Turns one list of named fields into JSON or back, with a writer and a reader behind the same
 * interface. `Write` and `Read` open the root record and hand the archive to `fields`; each named
 * field goes through `Member` to the `Value` for its type, and nested records and lists come back
 * through the same functions. The writer appends to one string, while the reader moves `m_At` down
 * the parsed tree and back. Fields are filled as they are met, so the target can be half updated
 * when `Read` returns false.
 */
#include "platform/framework/record.h"

#include "platform/core/text.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Kavren {

namespace {

using Json = nlohmann::json;

class Writer final : public Archive {
public:
    std::string Text;

    void Record(const std::function<void()>& members) override {
        Text += '{';
        members();
        Text += '}';
    }

private:
    void Member(std::string_view name, const std::function<void()>& value) override {
        // Text ends in '{' only before a record's first member, because no finished value ends in
        // that character; the comma therefore needs no counter, even in nested records.
        if (Text.back() != '{')
            Text += ',';
        Text.append("\"").append(name).append("\":");
        value();
    }
    void List(std::size_t size, const std::function<void(std::size_t)>&,
              const std::function<void(std::size_t)>& element) override {
        Text += '[';
        for (std::size_t i = 0; i < size; ++i) {
            if (i > 0)
                Text += ',';
            element(i);
        }
        Text += ']';
    }
    void Value(bool& value) override { Text += value ? "true" : "false"; }
    void Value(int& value) override { Text += std::to_string(value); }
    void Value(std::int64_t& value) override { Text += std::to_string(value); }
    void Value(float& value) override {
        // JSON has no word for infinity, and one such field must not cost the whole record.
        const std::string digits = FloatText(std::isfinite(value) ? value : 0);
        Text += digits.find('.') == std::string::npos ? digits + ".0" : digits;
    }
    void Value(std::string& value) override {
        // Bytes that are not valid UTF-8 become replacement characters; the default handler would
        // throw and lose the record.
        Text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
};

class Reader final : public Archive {
public:
    explicit Reader(const Json& root) : m_At(&root) {}

    bool Good = true;

    void Record(const std::function<void()>& members) override {
        if (Expect(m_At->is_object()))
            members();
    }

private:
    // Failure sticks: once `Good` is false, each later check fails too, so the remaining fields
    // keep their values.
    bool Expect(bool condition) { return Good = Good && condition; }
    void Visit(const Json& part, const std::function<void()>& read) {
        const Json* outer = m_At;
        m_At = &part;
        read();
        m_At = outer;
    }
    template <class Whole>
    void ReadWhole(Whole& value) {
        using Limits = std::numeric_limits<Whole>;
        // The parser holds non-negative whole numbers as unsigned, so they are compared as such
        // and a huge one cannot wrap to a negative. For an `int`, 3000000000 exceeds 2147483647
        // and is refused, -5 takes the signed branch, and 1.0 is refused as not whole.
        const bool fits = m_At->is_number_unsigned()
                              ? m_At->get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max())
                              : m_At->is_number_integer() && m_At->get<std::int64_t>() >= Limits::min();
        if (Expect(fits))
            value = m_At->get<Whole>();
    }

    void Member(std::string_view name, const std::function<void()>& value) override {
        if (const auto found = m_At->find(name); found != m_At->end())
            Visit(*found, value);
    }
    void List(std::size_t, const std::function<void(std::size_t)>& resize,
              const std::function<void(std::size_t)>& element) override {
        if (!Expect(m_At->is_array()))
            return;
        // The list takes its new length first, so that every index exists when its element is
        // read. Elements that were already there keep the fields that the text lacks.
        resize(m_At->size());
        for (std::size_t i = 0; i < m_At->size(); ++i)
            Visit((*m_At)[i], [&] { element(i); });
    }
    void Value(bool& value) override {
        if (Expect(m_At->is_boolean()))
            value = m_At->get<bool>();
    }
    void Value(int& value) override { ReadWhole(value); }
    void Value(std::int64_t& value) override { ReadWhole(value); }
    void Value(float& value) override {
        if (Expect(m_At->is_number() && std::abs(m_At->get<double>()) <= std::numeric_limits<float>::max()))
            value = m_At->get<float>();
    }
    void Value(std::string& value) override {
        if (Expect(m_At->is_string()))
            value = m_At->get<std::string>();
    }

    const Json* m_At;
};

} // namespace

std::string Archive::Write(const std::function<void(Archive&)>& fields) {
    Writer writer;
    writer.Record([&] { fields(writer); });
    return std::move(writer.Text);
}

bool Archive::Read(std::string_view json, const std::function<void(Archive&)>& fields) {
    // With exceptions off, a text that does not parse gives a discarded value, which is no object,
    // so `Record` fails it like any other wrong kind.
    const Json root = Json::parse(json, nullptr, false);
    Reader reader(root);
    reader.Record([&] { fields(reader); });
    return reader.Good;
}

void Archive::Value(Vec3& value) {
    Record([&] {
        (*this)("x", value.x);
        (*this)("y", value.y);
        (*this)("z", value.z);
    });
}

void Archive::Value(Quat& value) {
    Record([&] {
        (*this)("x", value.x);
        (*this)("y", value.y);
        (*this)("z", value.z);
        (*this)("w", value.w);
    });
}

} // namespace Kavren
