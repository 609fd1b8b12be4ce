#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace norvik {

// A parsed JSON value: integers only, object members kept in their order.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind Type = Kind::Null;
    bool Boolean = false;
    long long Number = 0;
    std::string Text; // UTF-8, escapes resolved
    std::vector<JsonValue> Items;
    std::vector<std::string> Keys; // objects: Keys[i] names Items[i]

    static JsonValue Object() { return OfKind(Kind::Object); }
    static JsonValue Array() { return OfKind(Kind::Array); }
    static JsonValue Of(long long number)
    {
        JsonValue value = OfKind(Kind::Number);
        value.Number = number;
        return value;
    }
    static JsonValue Of(std::string text)
    {
        JsonValue value = OfKind(Kind::String);
        value.Text = std::move(text);
        return value;
    }
    static JsonValue Of(bool flag)
    {
        JsonValue value = OfKind(Kind::Bool);
        value.Boolean = flag;
        return value;
    }
    static JsonValue OfKind(Kind kind)
    {
        JsonValue value;
        value.Type = kind;
        return value;
    }

    // Appends a member to an object or an item to an array.
    void Add(std::string key, JsonValue value);
    void Add(JsonValue value) { Items.push_back(std::move(value)); }

    // The member, or nullptr when the object has none (or this is no object).
    const JsonValue* Find(std::string_view key) const;
    // The same value with one member less (itself when it has no such member).
    JsonValue Without(std::string_view key) const;

    // Throw std::out_of_range for a missing key or index, so a test fails with a reason.
    const JsonValue& operator[](std::string_view key) const;
    const JsonValue& operator[](std::size_t index) const;

    std::vector<long long> Numbers() const;

    bool operator==(const JsonValue&) const = default;
};

// The name of the value's kind, as a reason names it: "a number", "an object"...
std::string KindName(JsonValue::Kind kind);

// Parses one whole JSON text; throws std::runtime_error on anything malformed, including
// raw control characters in strings, data after the value and nesting deeper than 64.
JsonValue ParseJson(std::string_view text);

// The value as JSON text for people: an object one member a line, indented by two; an
// array or object of plain values that fits in a short line on one line. Ends with a newline.
std::string JsonText(const JsonValue& value);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);

} // namespace norvik
