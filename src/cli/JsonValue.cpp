/*
 * Reads JSON text into a tree of JsonValue, writes such a tree back as indented text, and offers
 * lookups on it. Parser walks the text once by recursive descent, with pos_ as the shared cursor
 * and an exception as the way out on an error. Write and OneLine share the output: Write splits
 * containers over lines and hands what fits to OneLine. Throughout, an object's Keys and Items are
 * parallel and must grow and shrink together.
 */
#include "cli/JsonValue.h"

#include "cli/JsonWriter.h"

#include <algorithm>
#include <stdexcept>

namespace norvik {

namespace {

// Holds a view of the text and no copy, so the text must outlive the parser. A parser serves for
// one document, as the cursor and depth are not reset.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) { }

    JsonValue Document()
    {
        JsonValue value = Value();
        SkipSpace();
        // Value stops right after the value it read, so "1 2" would pass as 1 without this check.
        if (pos_ != text_.size())
            Fail("data after the value");
        return value;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const
    {
        // The position is that of the cursor, which may already be past the offending byte: for
        // "{x" the x is byte 1, but byte 2 is reported.
        throw std::runtime_error("JSON: " + what + " at byte " + std::to_string(pos_));
    }

    void SkipSpace()
    {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\t' || text_[pos_] == '\r'))
            ++pos_;
    }

    // Takes the next byte without skipping spaces, which String and Hex4 depend on.
    char Next()
    {
        if (pos_ >= text_.size())
            Fail("unexpected end");
        return text_[pos_++];
    }

    void Expect(char c)
    {
        SkipSpace();
        if (Next() != c)
            Fail(std::string("expected '") + c + "'");
    }

    // Skips spaces even when c is not there and false is returned; c itself is consumed only on a
    // match.
    bool Take(char c)
    {
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    void Word(std::string_view word)
    {
        // What follows the word is not looked at here. In "truex" the x is left for the caller,
        // which then fails on it.
        if (text_.substr(pos_, word.size()) != word)
            Fail("unknown word");
        pos_ += word.size();
    }

    JsonValue Value()
    {
        constexpr int MaxDepth = 64;
        // The limit bounds the recursion and so the stack. Plain values count as a level too: 64
        // nested empty arrays pass, but a number inside the innermost is level 65 and fails.
        if (++depth_ > MaxDepth)
            Fail("nesting deeper than 64");
        JsonValue value = Composite();
        --depth_;
        return value;
    }

    JsonValue Composite()
    {
        SkipSpace();
        if (pos_ >= text_.size())
            Fail("unexpected end");
        JsonValue value;
        const char c = text_[pos_];
        if (c == '{') {
            ++pos_;
            value.Type = JsonValue::Kind::Object;
            if (Take('}'))
                return value;
            // After a comma another member must follow, so {"a":1,} fails in String. Repeated keys
            // are all kept, and lookups find the first.
            do {
                SkipSpace();
                value.Keys.push_back(String());
                Expect(':');
                value.Items.push_back(Value());
            } while (Take(','));
            Expect('}');
        } else if (c == '[') {
            ++pos_;
            value.Type = JsonValue::Kind::Array;
            if (Take(']'))
                return value;
            do
                value.Items.push_back(Value());
            while (Take(','));
            Expect(']');
        } else if (c == '"') {
            value.Type = JsonValue::Kind::String;
            value.Text = String();
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            value.Type = JsonValue::Kind::Number;
            value.Number = Integer();
        } else if (c == 't' || c == 'f') {
            value.Type = JsonValue::Kind::Bool;
            value.Boolean = c == 't';
            Word(value.Boolean ? "true" : "false");
        } else {
            // Any other byte ends up here and fails as an unknown word, including the ] of "[1,]".
            // For null itself the value keeps its default kind.
            Word("null");
        }
        return value;
    }

    long long Integer()
    {
        const std::size_t start = pos_;
        if (text_[pos_] == '-')
            ++pos_;
        const std::size_t digits = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9')
            ++pos_;
        // Refuses a lone minus and leading zeros such as 007, while 0 and -0 pass.
        if (pos_ == digits || (text_[digits] == '0' && pos_ - digits > 1))
            Fail("malformed number");
        // Without this check "1.5" would be read as 1 and the error would be reported as stray
        // data after it.
        if (pos_ < text_.size() && (text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E'))
            Fail("a fraction where an integer was expected");
        return std::stoll(std::string(text_.substr(start, pos_ - start)));
    }

    // Reads exactly four hex digits of either case, highest first: 00E9 builds up as 0, 0, 0xE,
    // 0xE9.
    unsigned Hex4()
    {
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = Next();
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= static_cast<unsigned>(c - 'A' + 10);
            else
                Fail("bad \\u escape");
        }
        return code;
    }

    // Three bytes are enough, as Hex4 yields at most 0xFFFF. For 0xE9 the two-byte branch gives
    // 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
    static void AppendUtf8(std::string& out, unsigned code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    std::string String()
    {
        if (Next() != '"')
            Fail("expected a string");
        std::string out;
        for (;;) {
            const char c = Next();
            if (c == '"')
                return out;
            // The cast matters where char is signed: bytes of 0x80 and above would be negative
            // there and be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20)
                Fail("raw control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            const char escape = Next();
            switch (escape) {
            case '"':
            case '\\':
            case '/':
                out += escape;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                const unsigned code = Hex4();
                // Even a matching pair of surrogates is refused, so characters above U+FFFF must
                // stand in the text as plain UTF-8 bytes.
                if (code >= 0xD800 && code <= 0xDFFF)
                    Fail("surrogate escape");
                AppendUtf8(out, code);
                break;
            }
            default:
                Fail("bad escape");
            }
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

bool Plain(const JsonValue& value)
{
    return value.Type != JsonValue::Kind::Array && value.Type != JsonValue::Kind::Object;
}

// Writes the value on one line whatever its length or nesting; whether that is wanted is decided
// by FitsOneLine.
std::string OneLine(const JsonValue& value)
{
    switch (value.Type) {
    case JsonValue::Kind::Null:
        return "null";
    case JsonValue::Kind::Bool:
        return value.Boolean ? "true" : "false";
    case JsonValue::Kind::Number:
        return std::to_string(value.Number);
    case JsonValue::Kind::String:
        return JsonQuoted(value.Text);
    case JsonValue::Kind::Array:
    case JsonValue::Kind::Object:
        break;
    }
    const bool object = value.Type == JsonValue::Kind::Object;
    std::string text(1, object ? '{' : '[');
    for (std::size_t i = 0; i < value.Items.size(); ++i) {
        text += i == 0 ? "" : ", ";
        if (object)
            text += JsonQuoted(value.Keys[i]) + ": ";
        text += OneLine(value.Items[i]);
    }
    return text + (object ? '}' : ']');
}

// Short rows of plain values stay on one line; the hex of carried bytes may be long.
bool FitsOneLine(const JsonValue& value)
{
    // The limit counts the bytes of the value alone, without its indent or key. A container with a
    // single plain item ignores it, and one holding any array or object, even an empty one, is
    // split.
    constexpr std::size_t ShortLine = 100;
    if (Plain(value) || value.Items.empty())
        return true;
    if (!std::all_of(value.Items.begin(), value.Items.end(), Plain))
        return false;
    return value.Items.size() == 1 || OneLine(value).size() <= ShortLine;
}

// The indent applies to the lines after the first, since the caller has already placed the opening
// one. {"a":[1,2]} becomes three lines: the brace, the member with [1, 2] after two spaces, and
// the closing brace.
void Write(std::string& out, const JsonValue& value, std::size_t indent)
{
    if (FitsOneLine(value)) {
        out += OneLine(value);
        return;
    }
    const bool object = value.Type == JsonValue::Kind::Object;
    const std::string inner(indent + 2, ' ');
    out += object ? '{' : '[';
    for (std::size_t i = 0; i < value.Items.size(); ++i) {
        out += (i == 0 ? "\n" : ",\n") + inner;
        if (object)
            out += JsonQuoted(value.Keys[i]) + ": ";
        Write(out, value.Items[i], indent + 2);
    }
    out += "\n" + std::string(indent, ' ') + (object ? '}' : ']');
}

} // namespace

// Does not look for an existing key; adding one twice keeps both members.
void JsonValue::Add(std::string key, JsonValue value)
{
    Keys.push_back(std::move(key));
    Items.push_back(std::move(value));
}

// The pointer leads into Items, so it no longer holds once members are added or removed.
const JsonValue* JsonValue::Find(std::string_view key) const
{
    if (Type != Kind::Object)
        return nullptr;
    for (std::size_t i = 0; i < Keys.size(); ++i)
        if (Keys[i] == key)
            return &Items[i];
    return nullptr;
}

JsonValue JsonValue::Without(std::string_view key) const
{
    JsonValue copy = *this;
    for (std::size_t i = 0; i < copy.Keys.size(); ++i) {
        if (copy.Keys[i] == key) {
            copy.Keys.erase(copy.Keys.begin() + static_cast<std::ptrdiff_t>(i));
            copy.Items.erase(copy.Items.begin() + static_cast<std::ptrdiff_t>(i));
            // Only the first member of that name goes; a repeated key would remain with its later
            // value.
            break;
        }
    }
    return copy;
}

std::string KindName(JsonValue::Kind kind)
{
    // The names are indexed by the enum's value, so they must follow the order of Kind.
    constexpr const char* Names[] = {"null", "true or false", "a number", "a string", "an array", "an object"};
    return Names[static_cast<int>(kind)];
}

std::string JsonText(const JsonValue& value)
{
    std::string out;
    Write(out, value, 0);
    return out + "\n";
}

const JsonValue& JsonValue::operator[](std::string_view key) const
{
    // The kind needs no check: values made by the parser or the factory functions have keys only
    // if they are objects, so others fall through to the throw.
    for (std::size_t i = 0; i < Keys.size(); ++i)
        if (Keys[i] == key)
            return Items[i];
    throw std::out_of_range("JSON: no member \"" + std::string(key) + "\"");
}

const JsonValue& JsonValue::operator[](std::size_t index) const
{
    if (Type != Kind::Array || index >= Items.size())
        throw std::out_of_range("JSON: no item " + std::to_string(index));
    return Items[index];
}

// A plain value or an empty array gives an empty result; one item of another kind makes the whole
// call throw.
std::vector<long long> JsonValue::Numbers() const
{
    std::vector<long long> numbers;
    for (const JsonValue& item : Items) {
        if (item.Type != Kind::Number)
            throw std::runtime_error("JSON: an array item is not a number");
        numbers.push_back(item.Number);
    }
    return numbers;
}

JsonValue ParseJson(std::string_view text) { return Parser(text).Document(); }

bool IsValidUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        unsigned code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The lead byte sets the length and the first bits of the code. 0xC0 and 0xC1 could only
        // begin overlong forms, and 0xF5 and above only codes past the Unicode range, so they are
        // refused at once.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        // Catches a sequence cut off by the end, before the loop below reads its bytes.
        if (i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length, the smallest code that needs that many bytes. E0 80 80 decodes to 0,
        // below 0x800, and is refused as overlong; F4 90 80 80 decodes to 0x110000 and is too
        // large.
        const unsigned smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

} // namespace norvik
