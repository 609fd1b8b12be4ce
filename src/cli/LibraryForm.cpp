/*
 * Converts a library file to and from its editable JSON document and supplies the schema for it.
 * All three directions use the same FlightGroupFields table, so the field names agree. Bytes after
 * the decoded entries travel in the document too, and import puts them back behind the encoded
 * records.
 */
#include "cli/FlightGroupFields.h"
#include "cli/TextForm.h"

#include "library/FGLibraryFile.h"

namespace norvik {

namespace {

constexpr std::string_view LibraryMembers[] = {"flightGroups"};

} // namespace

JsonValue LibrarySchema()
{
    JsonValue members = JsonValue::Object();
    members.Add("flightGroups", ArraySchema(RecordSchema<FlightGroup>(FlightGroupFields()), MaxLibraryEntries));
    return DocumentSchema(FileKind::Library, std::move(members), JsonValue::Object());
}

JsonValue ExportLibrary(std::span<const std::uint8_t> bytes)
{
    const LibraryRead read = DecodeLibrary(bytes);
    JsonValue document = DocumentHead(FileKind::Library);
    JsonValue fgs = JsonValue::Array();
    for (const FlightGroup& fg : read.Entries)
        fgs.Add(ExportRecord(FlightGroupFields(), fg));
    document.Add("flightGroups", std::move(fgs));
    // Starts right after the decoded entries: with 3 records of 148 bytes, at byte 444.
    AddTrailingBytes(document, bytes.subspan(read.Entries.size() * FGRecordBytes));
    return document;
}

std::optional<ImportError> ImportLibrary(const JsonValue& document, std::vector<std::uint8_t>& bytes)
{
    if (auto error = CheckDocumentMembers(document, LibraryMembers))
        return error;
    const JsonValue* fgs = nullptr;
    if (auto error = ListMember(document, "flightGroups", fgs))
        return error;
    std::vector<FlightGroup> entries;
    const FlightGroup newEntry = NewFlightGroup();
    for (std::size_t i = 0; fgs && i < fgs->Items.size(); ++i) {
        // A fresh copy for each entry, so that no value leaks from one entry into the next.
        FlightGroup fg = newEntry;
        if (auto error =
                ImportRecord(FlightGroupFields(), fgs->Items[i], ItemPath("flightGroups", i), fg, "a flight group"))
            return error;
        entries.push_back(fg);
    }
    // Tested after the entries are read, so a bad field is reported before an excessive count.
    if (entries.size() > MaxLibraryEntries)
        return ErrorAt("flightGroups", "has " + std::to_string(entries.size()) +
                                           " flight groups, but a library file holds at most " +
                                           std::to_string(MaxLibraryEntries));
    // Encoding replaces the whole vector; trailing bytes appended any earlier would be lost.
    bytes = EncodeLibrary(entries);
    return AppendTrailingBytes(document, bytes);
}

} // namespace norvik
