/*
 * Makes damaged variants of an input, either in its raw bytes or in its parsed JSON. For JSON,
 * MutateChild picks a child and Mutate changes it, each calling the other until a plain value is
 * reached or an early roll ends the descent. Every choice is drawn from the caller's Random, so
 * the same state and input give the same result.
 */
#include "soak/fuzz/mutations.h"

#include <nlohmann/json.hpp>

namespace Kavren {

namespace {

using Json = nlohmann::json;

// The upper bound is exclusive, so a size of 3 gives 0 to 2. The size must not be 0.
int IndexBelow(std::size_t size, Random& random) {
    return random.Range(0, static_cast<int>(size));
}

Json OddNumber(Random& random) {
    static const Json numbers =
        Json::parse(R"([0, 1, -1, 2, 3, 7, 11, 31, 50, 100, 999, 10003, 99999, -100000,
        1999999999, 2147483647, -2147483648, 9223372036854775807, 0.5, 1e-30, 1e9, 3e38, -3e38, 1e300])");
    return numbers[IndexBelow(numbers.size(), random)];
}

Json OddValue(Random& random) {
    static const Json values = Json::parse(R"([null, true, false, 0, -1, "", "x", "{}", "[]", [], {}, [null],
        "9223372036854775807", "-9223372036854775808"])");
    return values[IndexBelow(values.size(), random)];
}

/// Records hold most of the values, so they are picked more often than plain ones.
Json::iterator PickChild(Json& parent, Random& random) {
    const auto isRecord = [](const Json& child) {
        return child.is_structured() ||
               (child.is_string() && child.get_ref<const std::string&>().size() > 40);
    };
    Json::iterator child;
    // Half of the picks take the first child drawn; the others draw up to 12 times until a record
    // turns up, and keep the last draw if none does. The parent must not be empty.
    for (int tries = random.Range(0, 2) == 0 ? 1 : 12; tries > 0; --tries) {
        child = std::next(parent.begin(), IndexBelow(parent.size(), random));
        if (isRecord(*child))
            break;
    }
    return child;
}

void Mutate(Json& value, Random& random);

void MutateChild(Json& parent, Random& random) {
    const Json::iterator child = PickChild(parent, random);
    // Of 30 rolls, one removes the child, one replaces it and one repeats it in an array; the rest
    // go deeper. The repeated child is copied first, because growing the array may move it.
    const int roll = random.Range(0, 30);
    if (roll == 0)
        parent.erase(child);
    else if (roll == 1)
        *child = OddValue(random);
    else if (roll == 2 && parent.is_array())
        parent.push_back(Json(*child));
    else
        Mutate(*child, random);
}

void Mutate(Json& value, Random& random) {
    // Empty containers are not descended into, as PickChild needs a child to pick.
    if (value.is_structured() && !value.empty()) {
        MutateChild(value, random);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_number()) {
        value = OddNumber(random);
    } else if (Json inner = Json::parse(value.is_string() ? value.get<std::string>() : "", nullptr, false);
               !inner.is_discarded()) {
        // A string that parses is changed inside and packed again: "12" may become "999".
        Mutate(inner, random);
        value = inner.dump();
    } else {
        value = OddValue(random);
    }
}

} // namespace

std::string MutateBytes(std::string bytes, Random& random) {
    // Stops once everything is cut out, since no index can be drawn from an empty string.
    for (int changes = random.Range(1, 5); changes > 0 && !bytes.empty(); --changes) {
        const int at = IndexBelow(bytes.size(), random);
        // Lengths are powers of two from 1 to 2048. Both erase and substr stop at the end of the
        // string, so a length may reach past it.
        const int length = 1 << random.Range(0, 12);
        const int roll = random.Range(0, 4);
        if (roll == 0)
            bytes.erase(at, length);
        else if (roll == 1)
            bytes.insert(at, bytes.substr(at, length));
        else
            bytes[at] = static_cast<char>(random.Range(0, 256));
    }
    return bytes;
}

std::optional<std::string> MutateJson(std::string_view text, Random& random) {
    Json root = Json::parse(text, nullptr, false);
    if (!root.is_object())
        return {};
    // Only children are changed, so the root remains an object, though it may end up empty.
    for (int changes = random.Range(1, 12); changes > 0 && !root.empty(); --changes)
        MutateChild(root, random);
    return root.dump();
}

} // namespace Kavren
