/*
 * Turns bytes into hex and back, narrows UTF-8 to Latin-1, and builds the JSON Schema objects and
 * "carried" sections of record documents. The text readers give nothing on bad input rather than a
 * partial result. The schema builders nest: an object schema takes finished property schemas, and
 * its fixed member order lets later calls find those properties again and add to them. A record
 * and its schema both keep "carried" as a nested object, made on first use.
 */
#include "cli/RecordFields.h"

namespace norvik {

std::string HexOf(std::span<const std::uint8_t> bytes)
{
    constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        // The high half of the byte comes first, so 0x1F gives "1f", the order BytesOfHex reads
        // back.
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0xF];
    }
    return hex;
}

std::optional<std::vector<std::uint8_t>> BytesOfHex(std::string_view hex)
{
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    // An odd length is refused first, which also keeps hex[i + 1] inside the text in the loop
    // below. Empty text passes and gives an empty vector, not nothing.
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]);
        const int low = digit(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

std::optional<std::string> Latin1Of(std::string_view utf8)
{
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            bytes += static_cast<char>(lead);
        } else if ((lead == 0xC2 || lead == 0xC3) && i + 1 < utf8.size() &&
                   (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            // The lead's low two bits become the character's top two: é is C3 A9, so 3 << 6 gives
            // C0, A9 & 3F gives 29, and together they make E9.
            bytes += static_cast<char>(((lead & 0x03) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
            ++i;
        } else {
            // Reached by a stray continuation byte, a lead without its continuation, and a lead of
            // a character beyond U+00FF.
            return std::nullopt;
        }
    }
    return bytes;
}

namespace {

JsonValue Member(const char* key, JsonValue value)
{
    JsonValue object = JsonValue::Object();
    object.Add(key, std::move(value));
    return object;
}

// ObjectSchema adds "type" first and "properties" second, so index 1 holds the properties.
// Changing that order there, or passing a schema of another kind, breaks this.
JsonValue& PropertiesOf(JsonValue& schema) { return schema.Items[1]; }

} // namespace

JsonValue ObjectSchema(JsonValue properties)
{
    JsonValue schema = Member("type", JsonValue::Of(std::string("object")));
    schema.Add("properties", std::move(properties));
    schema.Add("additionalProperties", JsonValue::Of(false));
    return schema;
}

JsonValue ArraySchema(JsonValue items, std::size_t maxItems, std::size_t minItems)
{
    JsonValue schema = Member("type", JsonValue::Of(std::string("array")));
    schema.Add("items", std::move(items));
    if (minItems > 0)
        schema.Add("minItems", JsonValue::Of(static_cast<long long>(minItems)));
    schema.Add("maxItems", JsonValue::Of(static_cast<long long>(maxItems)));
    return schema;
}

JsonValue IntegerSchema(long long minimum, long long maximum)
{
    JsonValue schema = Member("type", JsonValue::Of(std::string("integer")));
    schema.Add("minimum", JsonValue::Of(minimum));
    schema.Add("maximum", JsonValue::Of(maximum));
    return schema;
}

JsonValue HexSchema(std::size_t bytes, bool exact)
{
    // The schema's limits count characters, two for a byte: 8 bytes with exact give a minLength
    // and maxLength of 16.
    const long long digits = 2 * static_cast<long long>(bytes);
    JsonValue schema = Member("type", JsonValue::Of(std::string("string")));
    schema.Add("pattern", JsonValue::Of(std::string("^([0-9a-fA-F]{2})*$")));
    if (exact)
        schema.Add("minLength", JsonValue::Of(digits));
    if (bytes > 0)
        schema.Add("maxLength", JsonValue::Of(digits));
    return schema;
}

JsonValue TextSchema(std::size_t maxLength)
{
    JsonValue schema = Member("type", JsonValue::Of(std::string("string")));
    schema.Add("pattern", JsonValue::Of(std::string("^[\\u0001-\\u00ff]*$")));
    schema.Add("maxLength", JsonValue::Of(static_cast<long long>(maxLength)));
    return schema;
}

JsonValue NamedSchema(const EnumNames& names, JsonValue number)
{
    JsonValue list = JsonValue::Array();
    for (const auto& entry : names.Names())
        list.Add(JsonValue::Of(entry.first));
    JsonValue choices = JsonValue::Array();
    choices.Add(Member("enum", std::move(list)));
    choices.Add(std::move(number));
    JsonValue schema = Member("description", JsonValue::Of("a " + names.Noun() + " or the stored number"));
    schema.Add("anyOf", std::move(choices));
    return schema;
}

void AddCarried(JsonValue& record, std::string key, JsonValue value)
{
    for (std::size_t i = 0; i < record.Keys.size(); ++i) {
        if (record.Keys[i] == "carried") {
            record.Items[i].Add(std::move(key), std::move(value));
            return;
        }
    }
    JsonValue carried = JsonValue::Object();
    carried.Add(std::move(key), std::move(value));
    record.Add("carried", std::move(carried));
}

JsonValue WithoutCarried(const JsonValue& record, std::string_view key)
{
    const JsonValue* carried = record.Find("carried");
    if (carried == nullptr || carried->Find(key) == nullptr)
        return record;
    JsonValue rest = carried->Without(key);
    // Taking "carried" out and adding the remainder again moves it behind the other members; the
    // caller's record stays unchanged.
    JsonValue result = record.Without("carried");
    if (!rest.Items.empty())
        result.Add("carried", std::move(rest));
    return result;
}

void AddPropertySchema(JsonValue& objectSchema, std::string name, JsonValue schema)
{
    PropertiesOf(objectSchema).Add(std::move(name), std::move(schema));
}

void AddCarriedSchema(JsonValue& recordSchema, std::string name, JsonValue schema)
{
    JsonValue& properties = PropertiesOf(recordSchema);
    for (std::size_t i = 0; i < properties.Keys.size(); ++i) {
        if (properties.Keys[i] == "carried") {
            // The "carried" schema is itself an ObjectSchema, so its own properties are found the
            // same way.
            PropertiesOf(properties.Items[i]).Add(std::move(name), std::move(schema));
            return;
        }
    }
    JsonValue carried = JsonValue::Object();
    carried.Add(std::move(name), std::move(schema));
    properties.Add("carried", ObjectSchema(std::move(carried)));
}

} // namespace norvik
