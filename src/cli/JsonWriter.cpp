/*
 * Builds JSON text straight onto a stream, call by call. A stack with one entry per open bracket
 * decides commas, line breaks and indentation, and keys, values and opening brackets consult it
 * through BeforeItem before they are written. Key leaves a flag that makes the next item follow on
 * the same line. The caller keeps the order: a matching End for each Begin, and one value after
 * each key inside an object.
 */
#include "cli/JsonWriter.h"

namespace norvik {

namespace {

void AppendUnicodeEscape(std::string& text, unsigned code)
{
    static const char hex[] = "0123456789abcdef";
    text += "\\u00";
    text += hex[(code >> 4) & 0xF];
    text += hex[code & 0xF];
}

} // namespace

std::string JsonQuoted(std::string_view utf8)
{
    std::string text = "\"";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte == '"' || byte == '\\') {
            text += '\\';
            text += static_cast<char>(byte);
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendUnicodeEscape(text, byte);
        } else if (byte == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            // U+0080..U+009F: legal raw in JSON, but terminals act on them.
            AppendUnicodeEscape(text, static_cast<unsigned char>(utf8[++i]));
        } else {
            text += static_cast<char>(byte);
        }
    }
    text += '"';
    return text;
}

void JsonWriter::NewLine()
{
    out_ << '\n';
    for (std::size_t i = 0; i < levels_.size(); ++i)
        out_ << "  ";
}

void JsonWriter::BeforeItem()
{
    // The key has already written the comma and indentation for this pair.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty())
        return;
    Level& level = levels_.back();
    if (!level.Empty)
        out_ << (level.OneLine ? ", " : ",");
    if (!level.OneLine)
        NewLine();
    level.Empty = false;
}

void JsonWriter::Close(char bracket)
{
    // Popping before NewLine puts the bracket at its parent's indentation. An empty level closes
    // directly, as {} or [].
    const Level level = levels_.back();
    levels_.pop_back();
    if (!level.Empty && !level.OneLine)
        NewLine();
    out_ << bracket;
}

void JsonWriter::BeginObject()
{
    BeforeItem();
    out_ << '{';
    levels_.push_back({});
}

void JsonWriter::EndObject() { Close('}'); }

void JsonWriter::BeginArray(Layout layout)
{
    BeforeItem();
    out_ << '[';
    levels_.push_back({layout == Layout::OneLine, true});
}

void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(std::string_view utf8)
{
    BeforeItem();
    out_ << JsonQuoted(utf8) << ": ";
    afterKey_ = true;
}

void JsonWriter::String(std::string_view utf8)
{
    BeforeItem();
    out_ << JsonQuoted(utf8);
}

void JsonWriter::Number(long long value)
{
    BeforeItem();
    out_ << value;
}

} // namespace norvik
