#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace norvik {

// A JSON string literal, quotes included, of UTF-8 text. Quote, backslash and the
// control characters (C0, DEL and C1) are escaped, the controls as \u00XX.
std::string JsonQuoted(std::string_view utf8);

// Writes one JSON value as it is built: objects one member a line, indented; arrays either
// one item a line or all on one line (short rows of numbers).
class JsonWriter {
public:
    enum class Layout { Lines, OneLine };

    explicit JsonWriter(std::ostream& out) : out_(out) { }

    void BeginObject();
    void EndObject();
    void BeginArray(Layout layout = Layout::Lines);
    void EndArray();
    void Key(std::string_view utf8);
    void String(std::string_view utf8);
    void Number(long long value);

    void Member(std::string_view key, std::string_view utf8)
    {
        Key(key);
        String(utf8);
    }
    void Member(std::string_view key, long long value)
    {
        Key(key);
        Number(value);
    }

private:
    struct Level {
        bool OneLine = false;
        bool Empty = true;
    };

    void BeforeItem();
    void Close(char bracket);
    void NewLine();

    std::ostream& out_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

// A short row of numbers, kept on one line.
template <typename Numbers> void NumberRow(JsonWriter& json, const Numbers& values)
{
    json.BeginArray(JsonWriter::Layout::OneLine);
    for (const auto value : values)
        json.Number(value);
    json.EndArray();
}

} // namespace norvik
