/*
 * Checks that ParseJson takes strict JSON and nothing looser, and that JsonText's layout, compared
 * character for character, reads back as an equal value.
 */
#include "cli/JsonValue.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace norvik {
namespace {

TEST(JsonValue, ParsesStrictlyAndRefusesWhatIsNoJson)
{
    const JsonValue value = ParseJson(R"( {"a": [1, -2, true, null], "b": "x\u0000\u00e9\n", "c": {}} )");
    EXPECT_EQ(value["a"][1].Number, -2);
    EXPECT_EQ(value["a"][3].Type, JsonValue::Kind::Null);
    EXPECT_EQ(value["b"].Text, std::string("x\0\xc3\xa9\n", 5));
    EXPECT_EQ(value.Keys, (std::vector<std::string>{"a", "b", "c"}));
    const char* wrong[] = {"[1,]", "01", "1.5", "\"\x01\"", "{\"a\" 1}", "[1] 2", "tru", "\"\\ud800\"", ""};
    for (const char* text : wrong)
        EXPECT_THROW(ParseJson(text), std::runtime_error) << text;
    // Sixty-four arrays inside one another still parse; the extra pair below makes 65, which is
    // refused.
    const std::string deep = std::string(64, '[') + std::string(64, ']');
    EXPECT_NO_THROW(ParseJson(deep));
    EXPECT_THROW(ParseJson("[" + deep + "]"), std::runtime_error);
}

// Rows of plain values stay on one line, so a waypoint is one line of a diff.
TEST(JsonValue, TextPutsShortRowsOnOneLineAndReadsBackTheSame)
{
    JsonValue document = JsonValue::Object();
    JsonValue row = JsonValue::Array();
    for (long long n : {1, 2, 3})
        row.Add(JsonValue::Of(n));
    JsonValue point = JsonValue::Object();
    point.Add("X", JsonValue::Of(160LL));
    point.Add("Enabled", JsonValue::Of(true));
    JsonValue outer = JsonValue::Object();
    // A row holding plain values stays on one line, but outer holds an object, so its member goes
    // on a line of its own.
    outer.Add("point", point);
    document.Add("row", row);
    document.Add("outer", outer);
    document.Add("text", JsonValue::Of(std::string("a\"b\x01")));
    const std::string text = JsonText(document);
    EXPECT_EQ(text, "{\n"
                    "  \"row\": [1, 2, 3],\n"
                    "  \"outer\": {\n"
                    "    \"point\": {\"X\": 160, \"Enabled\": true}\n"
                    "  },\n"
                    "  \"text\": \"a\\\"b\\u0001\"\n"
                    "}\n");
    EXPECT_EQ(ParseJson(text), document);
}

} // namespace
} // namespace norvik
