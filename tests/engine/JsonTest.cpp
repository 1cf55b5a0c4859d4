/*
 * Checks how JSON text is parsed, read through forgiving accessors, looked up by name or index,
 * and written out again. A failed parse yields no value, whereas reading a wrong type or a missing
 * member yields an empty default. The hash behind member names is tested on its own against known
 * results.
 */
#include "engine/storage/Json.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/SipHash.h"

namespace engine {
namespace {

// A whole number converts whether or not it is quoted, but 12.0 is no int because of its fraction,
// and 4000000000 is none because it does not fit. As a bool, only false in any case, null and
// containers are false, so even 0 reads as true.
TEST(Json, ScalarsAreReadFromTheirText) {
    const struct {
        const char* json;
        int asInt;
        float asFloat;
        bool asBool;
        const char* asString;
    } cases[] = {
        {"-7", -7, -7, true, "-7"},
        {R"("7")", 7, 7, true, "7"},
        {"12.5", 0, 12.5f, true, "12.5"},
        {"12.0", 0, 12, true, "12.0"},
        {"0", 0, 0, true, "0"},
        {"4000000000", 0, 4e9f, true, "4000000000"},
        {R"("7 up")", 0, 0, true, "7 up"},
        {R"("nan")", 0, 0, true, "nan"},
        {"false", 0, 0, false, "false"},
        {R"("FALSE")", 0, 0, false, "FALSE"},
        {"null", 0, 0, false, ""},
        {"[1]", 0, 0, false, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.json);
        const Json value = Json::Parse(expected.json).value();
        EXPECT_EQ(value.AsInt(), expected.asInt);
        EXPECT_EQ(value.AsFloat(), expected.asFloat);
        EXPECT_EQ(value.AsBool(), expected.asBool);
        EXPECT_EQ(value.AsString(), expected.asString);
    }
}

TEST(Json, WhatIsMissingIsAnEmptyNodeAtAnyDepth) {
    const Json root = Json::Parse(R"({"rows": [{"id": 1}, {"id": 0}], "name": ""})").value();
    EXPECT_EQ(root["rows"][0]["id"].AsInt(), 1);
    EXPECT_TRUE(root["rows"][1].Has("id"));
    EXPECT_TRUE(root.Has("name"));
    // These cover a missing name followed further down, an index past the end, a negative index, a
    // name used on an array and an index used on an object.
    for (const Json& missing :
         {root["no"]["such"][3], root["rows"][2], root["rows"][-1], root["rows"]["id"], root[0]}) {
        EXPECT_FALSE(missing.Exists());
    }
    EXPECT_TRUE(root.Elements().empty());
}

TEST(Json, RefusesWhatIsNotJsonAndSaysWhere) {
    // The last text nests 100,000 arrays. It is well-formed, but has to be refused for its depth
    // and must not exhaust the stack. The lone 0xff byte is not valid UTF-8.
    for (const std::string& text : std::vector<std::string>{
             "", "none", "{", "{} {}", "\"\xff\"", std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 10);
    }
    std::string error;
    Json::Parse("{\n\"a\": 1,\n}", &error);
    EXPECT_THAT(error, testing::HasSubstr("line 3"));
}

TEST(Json, AnObjectOfAnySizeKeepsItsFirstOrderAndItsLastValues) {
    // The sizes 15, 16 and 17 test both sides of a boundary, and 100,000 shows that look-up still
    // works in a very large object.
    for (const int count : {3, 15, 16, 17, 100'000}) {
        SCOPED_TRACE(count);
        std::string text = "{";
        for (int i = 0; i < count; ++i) text += fmt::format(R"("m{}": {},)", i, i);
        // The names m0 and m1 come a second time. They must replace the earlier values without
        // adding keys or moving from the first two positions, so the key count stays the same.
        text += R"("m0": -1, "m1": "again"})";
        const Json parsed = Json::Parse(text).value();
        const Json object = parsed;  // A copy finds its members too.
        ASSERT_EQ(object.Keys().size(), size_t(count));
        EXPECT_EQ(object.Keys()[0], "m0");
        EXPECT_EQ(object.Keys()[count - 1], fmt::format("m{}", count - 1));
        EXPECT_EQ(object["m0"].AsInt(), -1);
        EXPECT_EQ(object["m1"].AsString(), "again");
        for (int i = 2; i < count; ++i) ASSERT_EQ(object[fmt::format("m{}", i)].AsInt(), i) << i;
        EXPECT_FALSE(object.Has(fmt::format("m{}", count)));
        EXPECT_FALSE(object.Has(""));
    }
}

TEST(Json, TheKeyedHashOfMemberNamesGivesItsPublishedValues) {
    // The published vectors: the key 00 01 ... 0f, and the first bytes of 00 01 02 ... as the text.
    const HashKey key{0x0706050403020100, 0x0f0e0d0c0b0a0908};
    std::string text;
    for (char byte = 0; byte < 64; ++byte) text += byte;
    // SipHash works on blocks of eight bytes, so the lengths include the empty text, both sides of
    // one full block and texts that end one byte short of a block.
    const std::map<size_t, uint64_t> expected = {{0, 0x726fdb47dd0e0e31},  {1, 0x74f839c593dc67fd},
                                                 {7, 0xab0200f58b01d137},  {8, 0x93f5f5799a932462},
                                                 {15, 0xa129ca6149be45e5}, {63, 0x958a324ceb064572}};
    for (const auto& [length, hash] : expected)
        EXPECT_EQ(SipHash(std::string_view(text).substr(0, length), key), hash) << length;
}

TEST(Json, WritingKeepsOrderAndEscapes) {
    // The name z comes before a in the output, so names are not sorted. The float 0.1f is written
    // as 0.1 without the digits a wider type would add, an empty node becomes null, and the
    // invalid byte 0xff becomes the replacement character.
    const Json value =
        Json::Object({{"z\"", Json::Array({"a\\\n", "", "é\xff"})}, {"a", Json::Array({2, 0.1f, true, {}})}});
    EXPECT_EQ(value.Dump(), R"({"z\"":["a\\\n","","é�"],"a":[2,0.1,true,null]})");
}

}  // namespace
}  // namespace engine
