/*
 * Loads the flight groups of a library file and prints them as JSON or as readable text. Both
 * outputs use the per-group writers that missions use, but without mission data: names come from a
 * fresh NameLists.
 */
#include "cli/LibraryCli.h"

#include "cli/JsonWriter.h"
#include "cli/MissionJson.h"
#include "cli/MissionLoading.h"
#include "cli/MissionSummary.h"
#include "library/FGLibraryFile.h"
#include "model/MissionModel.h"

namespace norvik {

bool LoadLibraryEntries(const std::string& path, std::vector<FlightGroup>& entries, std::ostream& err)
{
    LibraryRead read = ReadLibraryFile(path);
    if (read.Error) {
        err << *read.Error << '\n';
        return false;
    }
    if (const auto warning = PartialRecordWarning(path, read))
        err << *warning << '\n';
    // Reached only on success, so a failed read leaves the caller's entries as they were. The
    // warning is taken from read first, before its entries are moved out.
    entries = std::move(read.Entries);
    return true;
}

void WriteLibraryJson(std::ostream& out, const std::vector<FlightGroup>& entries)
{
    const NameLists names;
    JsonWriter json(out);
    json.BeginObject();
    json.Key("flightGroups");
    json.BeginArray();
    for (const FlightGroup& fg : entries) {
        json.BeginObject();
        WriteFGRecordMembers(json, fg);
        WriteFGRowMember(json, fg, names.ShortNames);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    out << '\n';
}

void WriteLibrarySummary(std::ostream& out, const std::string& fileName, const std::vector<FlightGroup>& entries)
{
    const NameLists names;
    out << "Flight-group library " << fileName << "\n\nFlight groups (" << entries.size() << ")\n";
    // With no mission names, a reference to group 3 prints as a bare "#3".
    for (std::size_t i = 0; i < entries.size(); ++i)
        WriteFGSummary(out, i, entries[i], names, nullptr);
}

} // namespace norvik
