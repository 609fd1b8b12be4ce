#pragma once

#include "cli/JsonValue.h"
#include "cli/RecordFields.h"
#include "model/FileError.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace norvik {

// The three kinds of game file and the "format" that names each in a text document.
enum class FileKind { Mission, Briefing, Library };

struct FileKindInfo {
    FileKind Kind;
    const char* Format; // the document's "format"
    const char* Extension; // lower case, with the dot
    const char* Noun; // "a mission"
};

inline constexpr int TextFormVersion = 1;

// The kind whose extension the path has (any letter case); nothing for another extension.
std::optional<FileKind> FileKindOfPath(const std::string& path);
const FileKindInfo& InfoOf(FileKind kind);

// The document of a file's bytes, or the reader's reason when it refuses them.
struct Exported {
    std::optional<JsonValue> Document;
    FileError Error;
};
Exported ExportFile(FileKind kind, std::span<const std::uint8_t> bytes, const std::string& fileName);

// Reads the file at path (its kind by extension) and exports it; the reason on err when it
// cannot.
std::optional<JsonValue> ExportPath(const std::string& path, std::ostream& err);

// The file bytes a document describes, or where and why it is wrong.
struct Imported {
    FileKind Kind = FileKind::Mission;
    std::vector<std::uint8_t> Bytes;
    std::optional<ImportError> Error;
};
Imported ImportDocument(const JsonValue& document);

// "flightGroups[3]": the path of an item of a list.
std::string ItemPath(const std::string& list, std::size_t index);

// The kinds' own halves. Export gets the bytes the reader accepted; import fills the
// bytes from a document whose "format" and "version" are already checked.
JsonValue ExportMission(std::span<const std::uint8_t> bytes);
std::optional<ImportError> ImportMission(const JsonValue& document, std::vector<std::uint8_t>& bytes);
JsonValue ExportBriefing(std::span<const std::uint8_t> bytes);
std::optional<ImportError> ImportBriefing(const JsonValue& document, std::vector<std::uint8_t>& bytes);
JsonValue ExportLibrary(std::span<const std::uint8_t> bytes);
std::optional<ImportError> ImportLibrary(const JsonValue& document, std::vector<std::uint8_t>& bytes);

// The JSON Schema of a kind's documents.
JsonValue SchemaOf(FileKind kind);
JsonValue MissionSchema();
JsonValue BriefingSchema();
JsonValue LibrarySchema();
// The schema of a document with these members after "format" and "version", and these in
// its top-level "carried" beside the bytes after the last record and the whole file.
JsonValue DocumentSchema(FileKind kind, JsonValue properties, JsonValue carried);

// The members of a document every kind shares: "format", "version" and, at the end, the
// top-level "carried" with the bytes after the last record.
JsonValue DocumentHead(FileKind kind);
void AddTrailingBytes(JsonValue& document, std::span<const std::uint8_t> trailing);
// The top-level members must be among known (plus "format", "version", "carried"), and those
// of "carried" among knownCarried (plus the trailing bytes).
std::optional<ImportError> CheckDocumentMembers(const JsonValue& document, std::span<const std::string_view> known,
                                                std::span<const std::string_view> knownCarried = {});
// Appends the document's trailing bytes to bytes.
std::optional<ImportError> AppendTrailingBytes(const JsonValue& document, std::vector<std::uint8_t>& bytes);

// A list member of the document: absent gives an empty list; anything but an array is an error.
std::optional<ImportError> ListMember(const JsonValue& document, std::string_view key, const JsonValue*& list);

} // namespace norvik
