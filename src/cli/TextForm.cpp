/*
 * Turns game files into JSON documents and back, leaving each kind's records to its own export and
 * import functions. An export is proved by importing it at once: if the bytes do not come back
 * identical, the document also carries the whole file as hex. An import checks format and version
 * first, then uses those carried bytes if exporting them still yields the same document, and
 * otherwise builds the file from the readable members. The schema builder and the member checks
 * below are shared by the kinds.
 */
#include "cli/TextForm.h"

#include "briefing/BriefingFile.h"
#include "cli/JsonWriter.h"
#include "library/FGLibraryFile.h"
#include "model/MissionFile.h"

#include <algorithm>
#include <cctype>

namespace norvik {

namespace {

// InfoOf dereferences its search without a check, so each FileKind needs a row here.
constexpr FileKindInfo Kinds[] = {
    {FileKind::Mission, "xwi", ".xwi", "a mission"},
    {FileKind::Briefing, "brf", ".brf", "a briefing"},
    {FileKind::Library, "xfg", ".xfg", "a flight-group library"},
};

struct KindHalves {
    JsonValue (*Export)(std::span<const std::uint8_t>);
    std::optional<ImportError> (*Import)(const JsonValue&, std::vector<std::uint8_t>&);
    JsonValue (*Schema)();
};

// The library case leaves the switch for the final return, so a kind added without a case would be
// handled as a library.
KindHalves HalvesOf(FileKind kind)
{
    switch (kind) {
    case FileKind::Mission:
        return {ExportMission, ImportMission, MissionSchema};
    case FileKind::Briefing:
        return {ExportBriefing, ImportBriefing, BriefingSchema};
    case FileKind::Library:
        break;
    }
    return {ExportLibrary, ImportLibrary, LibrarySchema};
}

// Why the reader refuses the bytes, if it does.
std::optional<FileError> Refusal(FileKind kind, std::span<const std::uint8_t> bytes, const std::string& fileName)
{
    // Missions and briefings are decoded in full and the content dropped, as the error alone
    // matters here. A library is judged by its size: anything longer than the largest count of
    // whole records is refused, while a short or uneven length passes.
    switch (kind) {
    case FileKind::Mission:
        if (MissionRead read = DecodeMission(bytes, fileName); !read.Content)
            return read.Error;
        break;
    case FileKind::Briefing:
        if (BriefingRead read = DecodeBriefing(bytes, fileName); !read.Content)
            return read.Error;
        break;
    case FileKind::Library:
        if (bytes.size() > MaxLibraryEntries * FGRecordBytes)
            return FileError{fileName, "has more than the " + std::to_string(MaxLibraryEntries) +
                                           " flight groups that a library holds."};
        break;
    }
    return std::nullopt;
}

// A file that the readable members cannot give back byte for byte (a briefing text with a
// zero inside, a page whose words are no whole instructions...) keeps its bytes whole as
// "carried.File". Import writes them only while the rest of the document still describes
// exactly that file, so an edit is never lost behind them.
constexpr const char* WholeFile = "File";
constexpr const char* TrailingBytes = "TrailingBytes";

// Both sides of the comparison in ImportDocument go through this, so the carried copy itself never
// counts as a difference.
JsonValue WithoutWholeFile(const JsonValue& document) { return WithoutCarried(document, WholeFile); }

} // namespace

std::optional<FileKind> FileKindOfPath(const std::string& path)
{
    // A dot followed by a slash belongs to a directory: "maps.old/first" has no extension, while
    // "maps.old/first.XWI" gives ".xwi".
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || path.find_first_of("/\\", dot) != std::string::npos)
        return std::nullopt;
    std::string extension = path.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const FileKindInfo& info : Kinds)
        if (extension == info.Extension)
            return info.Kind;
    return std::nullopt;
}

const FileKindInfo& InfoOf(FileKind kind)
{
    return *std::find_if(std::begin(Kinds), std::end(Kinds),
                         [&](const FileKindInfo& info) { return info.Kind == kind; });
}

std::string ItemPath(const std::string& list, std::size_t index) { return list + "[" + std::to_string(index) + "]"; }

// A refused file gives no document and the reader's reason; an accepted one gives a document in
// either case below.
Exported ExportFile(FileKind kind, std::span<const std::uint8_t> bytes, const std::string& fileName)
{
    if (std::optional<FileError> refusal = Refusal(kind, bytes, fileName))
        return {std::nullopt, *refusal};
    const KindHalves halves = HalvesOf(kind);
    JsonValue document = halves.Export(bytes);
    std::vector<std::uint8_t> back;
    const std::optional<ImportError> error = halves.Import(document, back);
    // The four-iterator form compares lengths too, so a missing or extra byte at the end counts as
    // a difference.
    if (!error && std::equal(back.begin(), back.end(), bytes.begin(), bytes.end()))
        return {std::move(document), {}};
    // Reached when the import failed as well as when the bytes differ; neither is an error for the
    // caller, since the hex preserves the file.
    AddCarried(document, WholeFile, JsonValue::Of(HexOf(bytes)));
    return {std::move(document), {}};
}

JsonValue SchemaOf(FileKind kind) { return HalvesOf(kind).Schema(); }

JsonValue DocumentSchema(FileKind kind, JsonValue properties, JsonValue carried)
{
    const FileKindInfo& info = InfoOf(kind);
    const auto text = [](std::string value) { return JsonValue::Of(std::move(value)); };
    const auto constant = [](JsonValue value) {
        JsonValue schema = JsonValue::Object();
        schema.Add("const", std::move(value));
        return schema;
    };
    JsonValue members = JsonValue::Object();
    members.Add("format", constant(text(info.Format)));
    members.Add("version", constant(JsonValue::Of(static_cast<long long>(TextFormVersion))));
    // An object keeps its keys and values in two parallel lists, matched by index.
    for (std::size_t i = 0; i < properties.Items.size(); ++i)
        members.Add(properties.Keys[i], properties.Items[i]);
    carried.Add(TrailingBytes, HexSchema());
    carried.Add(WholeFile, HexSchema());
    members.Add("carried", ObjectSchema(std::move(carried)));
    // Only these two members are mandatory, in line with the description's promise that others may
    // be left out.
    JsonValue required = JsonValue::Array();
    required.Add(text("format"));
    required.Add(text("version"));
    JsonValue schema = JsonValue::Object();
    schema.Add("$schema", text("https://json-schema.org/draft/2020-12/schema"));
    schema.Add("title", text(std::string("Norvik text document of ") + info.Noun + " (" + info.Extension + ")"));
    schema.Add("description",
               text("What norvik-cli export writes and norvik-cli import reads. A member left out takes the value "
                    "of a new record in the editor; a field with names takes a name or the stored number; "
                    "\"carried\" holds what the editor keeps without interpreting it."));
    // Moves the values of the object schema behind "$schema", "title" and "description", so that
    // those come first. The values arrive without their keys, which the next statement adds in the
    // same order. If ObjectSchema gains, loses or reorders members, that key list must follow, or
    // keys and values no longer match.
    for (JsonValue& member : ObjectSchema(std::move(members)).Items)
        schema.Items.push_back(std::move(member));
    schema.Keys.insert(schema.Keys.end(), {"type", "properties", "additionalProperties"});
    schema.Add("required", std::move(required));
    return schema;
}

JsonValue DocumentHead(FileKind kind)
{
    JsonValue document = JsonValue::Object();
    document.Add("format", JsonValue::Of(std::string(InfoOf(kind).Format)));
    document.Add("version", JsonValue::Of(static_cast<long long>(TextFormVersion)));
    return document;
}

void AddTrailingBytes(JsonValue& document, std::span<const std::uint8_t> trailing)
{
    // No member is added for an empty tail, so a file that ends with its last record shows no
    // trailing bytes.
    if (trailing.empty())
        return;
    AddCarried(document, TrailingBytes, JsonValue::Of(HexOf(trailing)));
}

// Stops at the first unknown name, so a misspelt member is reported instead of being dropped
// silently. "carried.File" is not accepted here: ImportDocument removes it before a kind's import
// gets the document, and ExportFile adds it after its trial import.
std::optional<ImportError> CheckDocumentMembers(const JsonValue& document, std::span<const std::string_view> known,
                                                std::span<const std::string_view> knownCarried)
{
    for (const std::string& key : document.Keys)
        if (key != "format" && key != "version" && key != "carried" &&
            std::find(known.begin(), known.end(), key) == known.end())
            return ErrorAt(key, "is no member of the document");
    if (const JsonValue* carried = document.Find("carried")) {
        if (carried->Type != JsonValue::Kind::Object)
            return ErrorAt("carried", "is " + KindName(carried->Type) + ", not an object");
        for (const std::string& key : carried->Keys)
            if (key != TrailingBytes && std::find(knownCarried.begin(), knownCarried.end(), key) == knownCarried.end())
                return ErrorAt("carried." + key, "is no carried field of the document");
    }
    return std::nullopt;
}

// The bytes go at the end of what is already there, so the records must be complete before this is
// called. Absent trailing bytes are no error.
std::optional<ImportError> AppendTrailingBytes(const JsonValue& document, std::vector<std::uint8_t>& bytes)
{
    const JsonValue* carried = document.Find("carried");
    const JsonValue* trailing = carried ? carried->Find(TrailingBytes) : nullptr;
    if (trailing == nullptr)
        return std::nullopt;
    // A value that is not a string and a string that is not hex both end up empty here and share
    // one error.
    const std::optional<std::vector<std::uint8_t>> extra =
        trailing->Type == JsonValue::Kind::String ? BytesOfHex(trailing->Text) : std::nullopt;
    if (!extra)
        return ErrorAt("carried.TrailingBytes", "is no hex of bytes");
    bytes.insert(bytes.end(), extra->begin(), extra->end());
    return std::nullopt;
}

// An absent member leaves list null without an error, so callers must test the pointer before
// using it. After an error, list may point to a value that is not an array.
std::optional<ImportError> ListMember(const JsonValue& document, std::string_view key, const JsonValue*& list)
{
    list = document.Find(key);
    if (list != nullptr && list->Type != JsonValue::Kind::Array)
        return ErrorAt(std::string(key), "is " + KindName(list->Type) + ", not an array");
    return std::nullopt;
}

Imported ImportDocument(const JsonValue& document)
{
    Imported result;
    if (document.Type != JsonValue::Kind::Object) {
        result.Error = ErrorAt("(document)", "is " + KindName(document.Type) + ", not an object");
        return result;
    }
    // A missing or non-string format matches no row, so the three cases are told apart afterwards,
    // when the message is chosen.
    const JsonValue* format = document.Find("format");
    const auto kind = std::find_if(std::begin(Kinds), std::end(Kinds), [&](const FileKindInfo& info) {
        return format && format->Type == JsonValue::Kind::String && format->Text == info.Format;
    });
    if (kind == std::end(Kinds)) {
        result.Error = ErrorAt("format", format == nullptr ? "is missing (xwi, brf or xfg)"
                                         : format->Type == JsonValue::Kind::String
                                             ? JsonQuoted(format->Text) + " is no format (xwi, brf or xfg)"
                                             : "is " + KindName(format->Type) + ", not a format (xwi, brf or xfg)");
        return result;
    }
    // Set before the version check, so later errors still report the right kind; before this point
    // it is the default, Mission.
    result.Kind = kind->Kind;
    const JsonValue* version = document.Find("version");
    if (version == nullptr || version->Type != JsonValue::Kind::Number || version->Number != TextFormVersion) {
        result.Error = ErrorAt("version", "must be " + std::to_string(TextFormVersion));
        return result;
    }
    // The kind's import and the comparison below both use this copy without the whole file.
    const JsonValue readable = WithoutWholeFile(document);
    const KindHalves halves = HalvesOf(result.Kind);
    const JsonValue* carried = document.Find("carried");
    if (const JsonValue* whole = carried ? carried->Find(WholeFile) : nullptr) {
        // Damaged hex is an error even if the readable members would suffice, because falling back
        // could lose bytes they cannot express.
        const std::optional<std::vector<std::uint8_t>> exact =
            whole->Type == JsonValue::Kind::String ? BytesOfHex(whole->Text) : std::nullopt;
        if (!exact) {
            result.Error = ErrorAt("carried.File", "is no hex of bytes");
            return result;
        }
        // The carried bytes win while their own export equals the readable document. Change one
        // field by hand and the two differ, so the edit is imported and the old bytes are ignored.
        // Bytes the reader refuses are passed over the same way, and the check comes first because
        // export expects accepted bytes. The file name is left empty since the refusal's text is
        // not shown.
        if (!Refusal(result.Kind, *exact, {}) && WithoutWholeFile(halves.Export(*exact)) == readable) {
            result.Bytes = *exact;
            return result;
        }
    }
    // A failed import may have filled part of the bytes, so they are cleared and an error never
    // comes with half a file.
    if (auto error = halves.Import(readable, result.Bytes)) {
        result.Error = error;
        result.Bytes.clear();
    }
    return result;
}

} // namespace norvik
