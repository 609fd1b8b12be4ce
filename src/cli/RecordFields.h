#pragma once

#include "cli/EnumNames.h"
#include "cli/JsonValue.h"
#include "cli/JsonWriter.h"
#include "model/FixedText.h"
#include "model/Latin1.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace norvik {

// A document that cannot become a file: where (a JSON path) and why.
struct ImportError {
    std::string Path;
    std::string Reason;
};

// The text document of one record: its readable members and, in their own compact member
// "carried", the bytes and words the editor keeps without interpreting them.
struct RecordJson {
    JsonValue Members = JsonValue::Object();
    JsonValue Carried = JsonValue::Object();
};

// One member of a record's document. Export writes it; Import reads it into a record that
// holds the new record's values, leaving them where the document leaves the member out.
template <typename Record> struct Field {
    std::string_view Name;
    void (*Export)(const Record& record, std::string_view name, RecordJson& out);
    std::optional<ImportError> (*Import)(Record& record, std::string_view name, const JsonValue* member,
                                         const JsonValue* carried, const std::string& path);
    // The JSON Schema of its readable member and of its member in "carried" (where it has one).
    JsonValue (*MemberSchema)() = nullptr;
    JsonValue (*CarriedSchema)() = nullptr;
    // Where its members go: the readable ones, "carried", or both (a text and its tail bytes).
    enum class Place { Members, Carried, Both };
    Place Where = Place::Members;
};

// JSON Schemas of the values the fields write.
JsonValue ObjectSchema(JsonValue properties);
JsonValue ArraySchema(JsonValue items, std::size_t maxItems, std::size_t minItems = 0);
JsonValue IntegerSchema(long long minimum, long long maximum);
// Hex digits of at most (or, with exact, of just) bytes bytes; any number of bytes when bytes is 0.
JsonValue HexSchema(std::size_t bytes = 0, bool exact = false);
// A text of at most maxLength characters that the game can hold (Latin-1, no zero).
JsonValue TextSchema(std::size_t maxLength);
JsonValue NamedSchema(const EnumNames& names, JsonValue number);
template <typename T> JsonValue IntegerSchemaOf()
{
    return IntegerSchema(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
}

template <auto Member, typename Record>
using MemberType = std::remove_cvref_t<decltype(std::declval<Record>().*Member)>;

// Hex digits of bytes, two a byte, lower case.
std::string HexOf(std::span<const std::uint8_t> bytes);
// The bytes of hex digits; nothing when the text is no whole number of hex pairs.
std::optional<std::vector<std::uint8_t>> BytesOfHex(std::string_view hex);

// A JSON string of UTF-8 as Latin-1 bytes; nothing when a character lies beyond Latin-1.
std::optional<std::string> Latin1Of(std::string_view utf8);

// A number within the range of T, or the reason it is not.
template <typename T> std::optional<std::string> NumberReason(const JsonValue& value)
{
    if (value.Type != JsonValue::Kind::Number)
        return "is " + KindName(value.Type) + ", not a number";
    if (value.Number < std::numeric_limits<T>::min() || value.Number > std::numeric_limits<T>::max())
        return std::to_string(value.Number) + " lies outside " + std::to_string(std::numeric_limits<T>::min()) +
               " to " + std::to_string(std::numeric_limits<T>::max());
    return std::nullopt;
}

inline ImportError ErrorAt(const std::string& path, std::string reason) { return {path, std::move(reason)}; }

// "path.key", the path of a member.
inline std::string MemberPath(std::string path, std::string_view key)
{
    path += '.';
    path += key;
    return path;
}

// What a field writes: a plain number word.
template <auto Member> struct WordField {
    template <typename Record> static void Export(const Record& record, std::string_view name, RecordJson& out)
    {
        out.Members.Add(std::string(name), JsonValue::Of(static_cast<long long>(record.*Member)));
    }
    template <typename Record>
    static std::optional<ImportError> Import(Record& record, std::string_view, const JsonValue* member,
                                             const JsonValue*, const std::string& path)
    {
        using T = std::remove_reference_t<decltype(record.*Member)>;
        if (member == nullptr)
            return std::nullopt;
        if (auto reason = NumberReason<T>(*member))
            return ErrorAt(path, *reason);
        record.*Member = static_cast<T>(member->Number);
        return std::nullopt;
    }
    template <typename Record> static JsonValue MemberSchema() { return IntegerSchemaOf<MemberType<Member, Record>>(); }
    template <typename Record> static JsonValue CarriedSchema() { return {}; }
};

// A word written by its name where it has one, else as its number.
template <auto Member, const EnumNames& (*List)()> struct NamedField {
    template <typename Record> static void Export(const Record& record, std::string_view name, RecordJson& out)
    {
        const auto value = static_cast<long long>(record.*Member);
        const std::optional<std::string> text = List().NameOf(value);
        out.Members.Add(std::string(name), text ? JsonValue::Of(*text) : JsonValue::Of(value));
    }
    template <typename Record>
    static std::optional<ImportError> Import(Record& record, std::string_view, const JsonValue* member,
                                             const JsonValue*, const std::string& path)
    {
        using T = std::remove_reference_t<decltype(record.*Member)>;
        if (member == nullptr)
            return std::nullopt;
        if (member->Type == JsonValue::Kind::String) {
            const std::optional<long long> value = List().ValueOf(member->Text);
            if (!value)
                return ErrorAt(path, JsonQuoted(member->Text) + " is no " + List().Noun());
            record.*Member = static_cast<T>(*value);
            return std::nullopt;
        }
        if (auto reason = NumberReason<T>(*member))
            return ErrorAt(path, member->Type == JsonValue::Kind::Number
                                     ? *reason
                                     : "is " + KindName(member->Type) + ", not a " + List().Noun() + " or a number");
        record.*Member = static_cast<T>(member->Number);
        return std::nullopt;
    }
    template <typename Record> static JsonValue MemberSchema()
    {
        return NamedSchema(List(), IntegerSchemaOf<MemberType<Member, Record>>());
    }
    template <typename Record> static JsonValue CarriedSchema() { return {}; }
};

// A fixed text: the characters up to its first zero byte, as Latin-1; any bytes after
// that zero which are not zero go to "carried" under the same name, as hex.
template <auto Member> struct TextField {
    template <typename Record> static void Export(const Record& record, std::string_view name, RecordJson& out)
    {
        const auto& field = record.*Member;
        const std::string text = field.text();
        out.Members.Add(std::string(name), JsonValue::Of(Latin1ToUtf8(text)));
        if (text.size() + 1 >= field.bytes.size())
            return;
        const auto* begin = reinterpret_cast<const std::uint8_t*>(field.bytes.data()) + text.size() + 1;
        const std::span<const std::uint8_t> after(begin, field.bytes.size() - text.size() - 1);
        if (std::any_of(after.begin(), after.end(), [](std::uint8_t byte) { return byte != 0; }))
            out.Carried.Add(std::string(name), JsonValue::Of(HexOf(after)));
    }
    template <typename Record>
    static std::optional<ImportError> Import(Record& record, std::string_view name, const JsonValue* member,
                                             const JsonValue* carried, const std::string& path)
    {
        auto& field = record.*Member;
        if (member != nullptr) {
            if (member->Type != JsonValue::Kind::String)
                return ErrorAt(path, "is " + KindName(member->Type) + ", not a string");
            const std::optional<std::string> text = Latin1Of(member->Text);
            if (!text || text->find('\0') != std::string::npos)
                return ErrorAt(path, JsonQuoted(member->Text) + " has a character the game cannot hold");
            if (text->size() > field.bytes.size())
                return ErrorAt(path, JsonQuoted(member->Text) + " is longer than " +
                                         std::to_string(field.bytes.size()) + " characters");
            field.assign(*text);
        }
        const JsonValue* tail = carried == nullptr ? nullptr : carried->Find(name);
        if (tail == nullptr)
            return std::nullopt;
        const std::optional<std::vector<std::uint8_t>> bytes =
            tail->Type == JsonValue::Kind::String ? BytesOfHex(tail->Text) : std::nullopt;
        const std::size_t room = field.bytes.size() - std::min(field.bytes.size(), field.text().size() + 1);
        if (!bytes || bytes->size() > room)
            return ErrorAt(CarriedPath(path, name), "is no hex of at most " + std::to_string(room) + " bytes");
        std::copy(bytes->begin(), bytes->end(),
                  field.bytes.begin() + static_cast<std::ptrdiff_t>(field.text().size() + 1));
        return std::nullopt;
    }

    template <typename Record> static JsonValue MemberSchema()
    {
        return TextSchema(std::tuple_size_v<decltype(MemberType<Member, Record>::bytes)>);
    }
    template <typename Record> static JsonValue CarriedSchema()
    {
        return HexSchema(std::tuple_size_v<decltype(MemberType<Member, Record>::bytes)> - 1);
    }

    static std::string CarriedPath(const std::string& path, std::string_view name)
    {
        return path.substr(0, path.size() - name.size()) + "carried." + std::string(name);
    }
};

// Bytes kept as they are, as hex in "carried".
template <auto Member> struct BytesField {
    template <typename Record> static void Export(const Record& record, std::string_view name, RecordJson& out)
    {
        const auto& bytes = record.*Member;
        if (std::any_of(bytes.begin(), bytes.end(), [](auto byte) { return byte != 0; }))
            out.Carried.Add(std::string(name), JsonValue::Of(HexOf(std::span(bytes))));
    }
    template <typename Record>
    static std::optional<ImportError> Import(Record& record, std::string_view, const JsonValue* member,
                                             const JsonValue*, const std::string& path)
    {
        auto& held = record.*Member;
        if (member == nullptr)
            return std::nullopt;
        const std::optional<std::vector<std::uint8_t>> bytes =
            member->Type == JsonValue::Kind::String ? BytesOfHex(member->Text) : std::nullopt;
        if (!bytes || bytes->size() != held.size())
            return ErrorAt(path, "is no hex of " + std::to_string(held.size()) + " bytes");
        std::copy(bytes->begin(), bytes->end(), held.begin());
        return std::nullopt;
    }
    template <typename Record> static JsonValue MemberSchema() { return {}; }
    template <typename Record> static JsonValue CarriedSchema()
    {
        return HexSchema(std::tuple_size_v<MemberType<Member, Record>>, true);
    }
};

// A word kept without interpretation, as a number in "carried", left out while zero.
template <auto Member> struct CarriedWordField {
    template <typename Record> static void Export(const Record& record, std::string_view name, RecordJson& out)
    {
        if (record.*Member != 0)
            out.Carried.Add(std::string(name), JsonValue::Of(static_cast<long long>(record.*Member)));
    }
    template <typename Record>
    static std::optional<ImportError> Import(Record& record, std::string_view name, const JsonValue* member,
                                             const JsonValue* carried, const std::string& path)
    {
        return WordField<Member>::Import(record, name, member, carried, path);
    }
    template <typename Record> static JsonValue MemberSchema() { return {}; }
    template <typename Record> static JsonValue CarriedSchema()
    {
        return IntegerSchemaOf<MemberType<Member, Record>>();
    }
};

template <typename Kind, typename Record>
constexpr Field<Record> MakeField(std::string_view name,
                                  typename Field<Record>::Place where = Field<Record>::Place::Members)
{
    return {name,
            &Kind::template Export<Record>,
            &Kind::template Import<Record>,
            &Kind::template MemberSchema<Record>,
            &Kind::template CarriedSchema<Record>,
            where};
}

// The schema of a record's document: its members, and "carried" with the carried ones.
template <typename Record> JsonValue RecordSchema(std::span<const Field<std::type_identity_t<Record>>> fields)
{
    using Place = typename Field<Record>::Place;
    JsonValue members = JsonValue::Object();
    JsonValue carried = JsonValue::Object();
    for (const Field<Record>& field : fields) {
        if (field.Where != Place::Carried)
            members.Add(std::string(field.Name), field.MemberSchema());
        if (field.Where != Place::Members)
            carried.Add(std::string(field.Name), field.CarriedSchema());
    }
    if (!carried.Items.empty())
        members.Add("carried", ObjectSchema(std::move(carried)));
    return ObjectSchema(std::move(members));
}

// Adds a member to the record's "carried", which is made, last, when it has none.
void AddCarried(JsonValue& record, std::string key, JsonValue value);
// The record without that member of its "carried", and without "carried" once it is empty.
JsonValue WithoutCarried(const JsonValue& record, std::string_view key);

// Adds a member to an object's schema, or to the "carried" of a record's schema.
void AddPropertySchema(JsonValue& objectSchema, std::string name, JsonValue schema);
void AddCarriedSchema(JsonValue& recordSchema, std::string name, JsonValue schema);

// The record's document: the members in the table's order, then "carried" when it has any.
template <typename Record>
JsonValue ExportRecord(std::span<const Field<std::type_identity_t<Record>>> fields, const Record& record)
{
    RecordJson out;
    for (const Field<Record>& field : fields)
        field.Export(record, field.Name, out);
    if (!out.Carried.Items.empty())
        out.Members.Add("carried", std::move(out.Carried));
    return std::move(out.Members);
}

// Reads the record's document over record (the new record's values); every member must be
// one of the table's, and so must every member of "carried".
template <typename Record>
std::optional<ImportError> ImportRecord(std::span<const Field<std::type_identity_t<Record>>> fields,
                                        const JsonValue& json, const std::string& path, Record& record,
                                        std::string_view what)
{
    if (json.Type != JsonValue::Kind::Object)
        return ErrorAt(path, "is " + KindName(json.Type) + ", not an object");
    const JsonValue* carried = json.Find("carried");
    if (carried != nullptr && carried->Type != JsonValue::Kind::Object)
        return ErrorAt(path + ".carried", "is " + KindName(carried->Type) + ", not an object");
    const auto known = [&](const std::string& key, bool inCarried) {
        return std::any_of(fields.begin(), fields.end(), [&](const Field<Record>& field) {
            using Place = typename Field<Record>::Place;
            return field.Name == key && field.Where != (inCarried ? Place::Members : Place::Carried);
        });
    };
    for (const std::string& key : json.Keys)
        if (key != "carried" && !known(key, false))
            return ErrorAt(MemberPath(path, key), "is no field of " + std::string(what));
    if (carried != nullptr)
        for (const std::string& key : carried->Keys)
            if (!known(key, true))
                return ErrorAt(MemberPath(MemberPath(path, "carried"), key),
                               "is no carried field of " + std::string(what));
    for (const Field<Record>& field : fields) {
        const bool inCarried = field.Where == Field<Record>::Place::Carried;
        const JsonValue* member = inCarried ? (carried ? carried->Find(field.Name) : nullptr) : json.Find(field.Name);
        const std::string memberPath = path + (inCarried ? ".carried." : ".") + std::string(field.Name);
        if (auto error = field.Import(record, field.Name, member, carried, memberPath))
            return error;
    }
    return std::nullopt;
}

} // namespace norvik
