/*
 * Sends texts and values through the JSON parser and writer and compares what comes back,
 * including the position reported for broken text and the independence of copies.
 */
#include "Base/Json.h"

#include "tests/Support/Expect.h"

namespace Saltwake {
namespace {

TEST(Json, WritesBackWhatItRead) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so whole numbers must not pass
    // through one.
    const std::string text =
        R"({"z":[1,2.0,-0.30000000000000004,9007199254740993,1e+300],"a":null,"t":"é\n\"\u0001","e":{}})";
    EXPECT_EQ(Json::Parse(text).ToText(), text);
    // A repeated key keeps its first place but takes its last value.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").ToText(), R"({"a":3,"b":2})");
}

TEST(Json, WhateverItWritesParsesAgain) {
    // JSON has no NaN and no broken UTF-8, so these are written as a text and as a replacement
    // character.
    const Json value = JsonArray{0.1f, 2.0f, NAN, "cut \xD1"};
    EXPECT_EQ(value.ToText(), "[0.1,2.0,\"NaN\",\"cut \uFFFD\"]");
    EXPECT_EQ(Json::Parse(value.ToText()).AsArray()[0], value.AsArray()[0]);
}

TEST(Json, BrokenTextIsAnErrorWithItsPosition) {
    // The failure at column 129 means that 128 levels of nesting are the limit.
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1, column 1"},
        {"{\n \"a\": [1,", "line 2, column 10"},
        {std::string(10'000, '['), "line 1, column 129"},
        {"\n\n\"\xFF\"", "line 3, column 2"},
        {"1 2", "line 1, column 3"},
    };
    for (const auto& [text, position] : cases) EXPECT_FAILS_WITH(Json::Parse(text), position);
}

TEST(Json, EditingLeavesCopiesAlone) {
    Json value = Json::Parse(R"({"list":[1]})");
    const Json snapshot = value;
    value.EditObject()["list"].EditArray().emplace_back(2);
    EXPECT_EQ(value.ToText(), R"({"list":[1,2]})");
    EXPECT_EQ(snapshot.ToText(), R"({"list":[1]})");
    EXPECT_FAILS_WITH(value["list"].AsString(), "Expected a text, found an array");
}

} // namespace
} // namespace Saltwake
