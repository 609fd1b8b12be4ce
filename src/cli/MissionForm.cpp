/*
 * Converts a mission file to and from its editable JSON document and supplies the schema for it.
 * Tables of fields drive export, import and schema alike, so the three agree on names. Two words
 * of a flight group can differ in the file from what encoding would write; export sets these aside
 * under "carried", and import patches them back in after encoding. Import first lays out the whole
 * file with blank flight groups and then fills each record in place.
 */
#include "cli/FlightGroupFields.h"
#include "cli/TextForm.h"

#include "model/MissionFile.h"
#include "model/MissionModel.h"
#include "model/WordCodec.h"

namespace norvik {

namespace {

using Place = Field<MissionHeader>::Place;
using Object = MissionObject;

// MissionSchema, ExportMission and ImportMission all walk this table, so a field added here
// reaches all three. ObjectFields works the same way.
const Field<MissionHeader> HeaderFields[] = {
    MakeField<WordField<&MissionHeader::FormatCode>, MissionHeader>("FormatCode"),
    MakeField<WordField<&MissionHeader::TimeLimit>, MissionHeader>("TimeLimit"),
    MakeField<NamedField<&MissionHeader::EndEvent, EndEventNamesList>, MissionHeader>("EndEvent"),
    MakeField<CarriedWordField<&MissionHeader::Reserved6>, MissionHeader>("Reserved6", Place::Carried),
    MakeField<NamedField<&MissionHeader::Location, LocationNamesList>, MissionHeader>("Location"),
    MakeField<TextField<&MissionHeader::EndMessage1>, MissionHeader>("EndMessage1", Place::Both),
    MakeField<TextField<&MissionHeader::EndMessage2>, MissionHeader>("EndMessage2", Place::Both),
    MakeField<TextField<&MissionHeader::EndMessage3>, MissionHeader>("EndMessage3", Place::Both),
};

const Field<Object> ObjectFields[] = {
    MakeField<TextField<&Object::Name>, Object>("Name", Field<Object>::Place::Both),
    MakeField<NamedField<&Object::ShipType, ObjectTypeNames>, Object>("ShipType"),
    MakeField<NamedField<&Object::IFF, IFFNamesList>, Object>("IFF"),
    MakeField<NamedField<&Object::Formation, ObjectFormationNames>, Object>("Formation"),
    MakeField<WordField<&Object::FGSize>, Object>("FGSize"),
    MakeField<WordField<&Object::X>, Object>("X"),
    MakeField<WordField<&Object::Y>, Object>("Y"),
    MakeField<WordField<&Object::Z>, Object>("Z"),
    MakeField<WordField<&Object::Word64>, Object>("Word64"),
    MakeField<WordField<&Object::Word66>, Object>("Word66"),
    MakeField<WordField<&Object::Word68>, Object>("Word68"),
    MakeField<NamedField<&Object::WinCond, ObjectGoalNames>, Object>("WinCond"),
};

// A mission's record keeps the B-Wing in its type and status words; a file may hold words
// there that read as the same flight group but would be written otherwise. Those words go
// to the record's "carried" as they stand in the file.
constexpr std::size_t TypeWordOffset = 50;
constexpr std::size_t StatusWordOffset = 54;
struct FileWord {
    const char* Name;
    std::size_t Offset;
};
// Export, import and schema loop over this list, so a further word needs only an entry here, with
// its byte offset inside the record.
constexpr FileWord FileWords[] = {{"FileShipType", TypeWordOffset}, {"FileStatus", StatusWordOffset}};

std::uint16_t WordAt(const std::uint8_t* record, std::size_t offset) { return WordReader(record + offset).Unsigned(); }

// The record must point at the bytes that fg was decoded from, because the two are compared here.
JsonValue FlightGroupJson(const FlightGroup& fg, const std::uint8_t* record)
{
    JsonValue json = ExportRecord(FlightGroupFields(), fg);
    // Encoding the decoded group shows what a save would put in the file. A word that differs is
    // one that decoding could not keep, and only such words are carried, so an ordinary record
    // gets no extra members.
    std::array<std::uint8_t, FGRecordBytes> written{};
    EncodeFGRecord(fg, written.data());
    for (const FileWord& word : FileWords)
        if (WordAt(record, word.Offset) != WordAt(written.data(), word.Offset))
            AddCarried(json, word.Name, JsonValue::Of(static_cast<long long>(WordAt(record, word.Offset))));
    return json;
}

// Reads a flight group and the file words its "carried" may hold, which replace those the
// record would have in the file.
std::optional<ImportError> ImportFlightGroup(const JsonValue& json, const std::string& path, std::uint8_t* record)
{
    std::vector<std::pair<std::size_t, std::uint16_t>> fileWords;
    // Points into json, which stays untouched, so it remains valid while the copies below are
    // replaced.
    const JsonValue* carried = json.Find("carried");
    // Only a record with file words is copied to take them out.
    JsonValue withoutWords;
    const JsonValue* fields = &json;
    for (const FileWord& word : FileWords) {
        const JsonValue* value = carried ? carried->Find(word.Name) : nullptr;
        if (value == nullptr)
            continue;
        // The range check must precede the cast to 16 bits, which would otherwise quietly wrap a
        // value such as 65537 to 1.
        if (auto reason = NumberReason<std::uint16_t>(*value))
            return ErrorAt(path + ".carried." + word.Name, *reason);
        fileWords.emplace_back(word.Offset, static_cast<std::uint16_t>(value->Number));
        // The file words are not in FlightGroupFields, so they are taken out before ImportRecord
        // sees the record. For a second word, fields already points at the copy, so both removals
        // add up.
        withoutWords = WithoutCarried(*fields, word.Name);
        fields = &withoutWords;
    }
    FlightGroup fg = NewFlightGroup();
    if (auto error = ImportRecord(FlightGroupFields(), *fields, path, fg, "a flight group"))
        return error;
    // Encoding fills the type and status words from fg; the file words must come after it or they
    // would be overwritten.
    EncodeFGRecord(fg, record);
    for (const auto& [offset, value] : fileWords)
        WordWriter(record + offset).Word(value);
    return std::nullopt;
}

constexpr std::string_view MissionMembers[] = {"header", "flightGroups", "objects"};

} // namespace

JsonValue MissionSchema()
{
    JsonValue fg = RecordSchema<FlightGroup>(FlightGroupFields());
    // The file words are added by hand because RecordSchema knows only the fields in the table.
    for (const FileWord& word : FileWords)
        AddCarriedSchema(fg, word.Name, IntegerSchemaOf<std::uint16_t>());
    JsonValue members = JsonValue::Object();
    members.Add("header", RecordSchema<MissionHeader>(HeaderFields));
    members.Add("flightGroups", ArraySchema(std::move(fg), MaxFileRecords));
    members.Add("objects", ArraySchema(RecordSchema<Object>(ObjectFields), MaxFileRecords));
    return DocumentSchema(FileKind::Mission, std::move(members), JsonValue::Object());
}

JsonValue ExportMission(std::span<const std::uint8_t> bytes)
{
    // The bytes must be a mission that DecodeMission accepts, since its content is used without a
    // test.
    const MissionContent content = *DecodeMission(bytes, {}).Content;
    JsonValue document = DocumentHead(FileKind::Mission);
    document.Add("header", ExportRecord(HeaderFields, content.Header));
    JsonValue fgs = JsonValue::Array();
    // Walks the raw records in step with the decoded groups, which lie back to back after the
    // header. The type word of group 2 is thus at 2 * 148 + 50 = 346 bytes past the header.
    const std::uint8_t* record = bytes.data() + MissionHeaderBytes;
    for (const FlightGroup& fg : content.FGs) {
        fgs.Add(FlightGroupJson(fg, record));
        record += FGRecordBytes;
    }
    document.Add("flightGroups", std::move(fgs));
    JsonValue objects = JsonValue::Array();
    for (const MissionObject& object : content.Objects)
        objects.Add(ExportRecord(ObjectFields, object));
    document.Add("objects", std::move(objects));
    // What lies beyond the size that the two counts account for is kept, so that import can
    // restore it.
    AddTrailingBytes(document, bytes.subspan(MissionFileBytes(content.FGs.size(), content.Objects.size())));
    return document;
}

std::optional<ImportError> ImportMission(const JsonValue& document, std::vector<std::uint8_t>& bytes)
{
    if (auto error = CheckDocumentMembers(document, MissionMembers))
        return error;
    MissionHeader header;
    // Without a "header" member the default MissionHeader is written.
    if (const JsonValue* json = document.Find("header"))
        if (auto error = ImportRecord(HeaderFields, *json, "header", header, "the header"))
            return error;
    const JsonValue* fgs = nullptr;
    const JsonValue* objects = nullptr;
    if (auto error = ListMember(document, "flightGroups", fgs))
        return error;
    if (auto error = ListMember(document, "objects", objects))
        return error;
    // A list that is absent counts as empty, and the loops below then never touch its null
    // pointer.
    const std::size_t fgCount = fgs ? fgs->Items.size() : 0;
    const std::size_t objectCount = objects ? objects->Items.size() : 0;
    // Tested before any record is read or space is laid out. If both lists are too long, the
    // flight groups are the ones named.
    if (auto refusal = CountsBeyondTheFile(fgCount, objectCount))
        return ErrorAt(fgCount > MaxFileRecords ? "flightGroups" : "objects", *refusal);
    // A copy, because the temporary model is gone at the end of this statement.
    const MissionObject newObject = MissionModel{}.DefaultObject;
    std::vector<MissionObject> readObjects;
    for (std::size_t i = 0; i < objectCount; ++i) {
        MissionObject object = newObject;
        if (auto error = ImportRecord(ObjectFields, objects->Items[i], ItemPath("objects", i), object, "an object"))
            return error;
        readObjects.push_back(object);
    }
    // The blank groups only reserve their records. Header and objects are final here, while each
    // group's bytes are overwritten below.
    bytes = EncodeMission(header, std::vector<FlightGroup>(fgCount), readObjects);
    // Each call writes through a pointer into bytes, so the vector must not change size until the
    // loop is done; trailing bytes are appended only afterwards. On an error, bytes is left partly
    // filled.
    for (std::size_t i = 0; i < fgCount; ++i)
        if (auto error = ImportFlightGroup(fgs->Items[i], ItemPath("flightGroups", i),
                                           bytes.data() + MissionHeaderBytes + i * FGRecordBytes))
            return error;
    return AppendTrailingBytes(document, bytes);
}

} // namespace norvik
