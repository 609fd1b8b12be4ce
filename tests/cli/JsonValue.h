#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace norvik::testjson {

// A parsed JSON value, just enough to look into what norvik-cli writes: integers only,
// object members kept in their order.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind Type = Kind::Null;
    bool Boolean = false;
    long long Number = 0;
    std::string Text; // UTF-8, escapes resolved
    std::vector<JsonValue> Items;
    std::vector<std::string> Keys; // objects: Keys[i] names Items[i]

    // Throw std::out_of_range for a missing key or index, so a test fails with a reason.
    const JsonValue& operator[](std::string_view key) const;
    const JsonValue& operator[](std::size_t index) const;

    std::vector<long long> Numbers() const;
};

// Parses one whole JSON text; throws std::runtime_error on anything malformed, including
// raw control characters in strings and data after the value.
JsonValue ParseJson(std::string_view text);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);

} // namespace norvik::testjson
