/*
 * Checks that structs survive the way to JSON and back. One Serialize names the fields for both
 * directions, and the Archive it is given decides whether they are written or filled.
 */
#include "platform/framework/record.h"

#include <gtest/gtest.h>

namespace Kavren {
namespace {

struct Part {
    // Not zero, so a default that was kept can be told from a value that was cleared.
    int Id = 7;

    void Serialize(Archive& archive) { archive("Id", Id); }
};

struct Whole {
    bool On = false;
    std::int64_t Big = 0;
    float Rate = 0;
    std::string Name;
    Vec3 At{0};
    std::vector<Part> Parts;

    void Serialize(Archive& archive) {
        archive("On", On);
        archive("Big", Big);
        archive("Rate", Rate);
        archive("Name", Name);
        archive("At", At);
        archive("Parts", Parts);
    }
    std::string Write() {
        return Archive::Write([this](Archive& archive) { Serialize(archive); });
    }
    bool Read(std::string_view json) {
        return Archive::Read(json, [this](Archive& archive) { Serialize(archive); });
    }
};

TEST(Record, IsWrittenInFieldOrderAndReadsBackExactly) {
    // The number Big is -(2^53 + 1), which a double cannot hold, so it must never pass through
    // one.
    const std::string json = R"({"On":true,"Big":-9007199254740993,"Rate":0.3,"Name":"a\"b\n",)"
                             R"("At":{"x":1.0,"y":2.5,"z":0.0},"Parts":[{"Id":1},{"Id":2}]})";
    EXPECT_EQ((Whole{true, -9007199254740993, 0.3f, "a\"b\n", {1, 2.5f, 0}, {{1}, {2}}}).Write(), json);
    Whole copy;
    ASSERT_TRUE(copy.Read(json));
    // Comparing the text again covers all the fields without needing an equality operator.
    EXPECT_EQ(copy.Write(), json);
}

TEST(Record, MissingMembersKeepTheirDefaultsAndUnknownOnesAreSkipped) {
    Whole whole{.Name = "kept"};
    // A whole number is accepted for a float, and an empty object still makes a Part with its
    // default Id.
    ASSERT_TRUE(whole.Read(R"({"Rate": 2, "Parts": [{}], "Other": null})"));
    EXPECT_EQ(whole.Name, "kept");
    EXPECT_EQ(whole.Rate, 2);
    EXPECT_EQ(whole.Parts.at(0).Id, 7);
}

TEST(Record, RefusesWhatDoesNotFit) {
    // The large numbers lie just outside their types: 9223372036854775808 is one above the 64-bit
    // maximum, and the two Ids are one beyond either end of 32 bits.
    for (const char* json :
         {"", "[]", R"({"On":tr)", R"({"On":1})", R"({"Big":1.5})", R"({"Name":null})",
          R"({"Big":9223372036854775808})", R"({"Rate":1e39})", R"({"At":[1,2,3]})", R"({"Parts":{}})",
          R"({"Parts":[{"Id":2147483648}]})", R"({"Parts":[{"Id":-2147483649}]})"})
        EXPECT_FALSE(Whole().Read(json)) << json;
}

} // namespace
} // namespace Kavren
