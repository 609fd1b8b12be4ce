/*
 * Reads a mission, briefing or library file and writes it again in the same format, by decoding it
 * into memory and encoding the result. The output path's extension picks a row in a format table,
 * and the input must match that row before anything is read. The row's function then loads,
 * encodes and writes, and its success or failure becomes the exit code. Errors go to err, the line
 * about the written file to out.
 */
#include "cli/BriefingCli.h"
#include "cli/CliCommands.h"
#include "cli/LibraryCli.h"
#include "cli/MissionLoading.h"

#include "briefing/BriefingDocument.h"
#include "library/FGLibraryFile.h"
#include "model/MissionFile.h"
#include "model/SafeFile.h"

#include <algorithm>
#include <optional>

namespace norvik {

namespace {

// Reads a file of one format and writes it again through the model.
struct FileFormat {
    const char* Extension; // lower case, with the dot
    bool (*Resave)(const std::string& in, const std::string& outPath, std::ostream& out, std::ostream& err);
};

// The shared last step of the three formats. The size is reported after the write has succeeded,
// so a line on out means the file was written.
bool WriteOut(const std::string& outPath, const std::vector<std::uint8_t>& bytes, std::ostream& out, std::ostream& err)
{
    if (const auto error = WriteFileSafely(outPath, bytes)) {
        err << *error << '\n';
        return false;
    }
    out << outPath << ": " << bytes.size() << " bytes written.\n";
    return true;
}

bool ResaveMission(const std::string& in, const std::string& outPath, std::ostream& out, std::ostream& err)
{
    MissionModel model;
    // The && stops at a failed load, so the output path is not touched unless the mission was
    // read. The library version relies on the same order.
    return LoadIntoModel(in, model, err) &&
           WriteOut(outPath, EncodeMission(model.Header, model.MissionFGs, model.MissionObjects), out, err);
}

bool ResaveLibrary(const std::string& in, const std::string& outPath, std::ostream& out, std::ostream& err)
{
    std::vector<FlightGroup> entries;
    return LoadLibraryEntries(in, entries, err) && WriteOut(outPath, EncodeLibrary(entries), out, err);
}

bool ResaveBriefing(const std::string& in, const std::string& outPath, std::ostream& out, std::ostream& err)
{
    BriefingDocument document;
    // Read hands back an error where the other loaders return a bool, so the message is printed
    // here.
    if (const std::optional<FileError> error = document.Read(in)) {
        err << *error << '\n';
        return false;
    }
    return WriteOut(outPath, EncodeBriefing(document.Content()), out, err);
}

// A new format needs one row here; the lookup and the list of extensions in the error message both
// follow the table.
constexpr FileFormat Formats[] = {
    {".xwi", ResaveMission},
    {BriefingExtension, ResaveBriefing},
    {LibraryExtension, ResaveLibrary},
};

// The result points into the static table, or is null for an unknown extension. Paths of one
// format give the same pointer, which lets the command compare formats by address.
const FileFormat* FormatOf(const std::string& path)
{
    // Lowered because the table holds lower case and the comparison is exact.
    const std::string extension = LowerExtension(path);
    const auto found = std::find_if(std::begin(Formats), std::end(Formats),
                                    [&](const FileFormat& format) { return extension == format.Extension; });
    return found == std::end(Formats) ? nullptr : found;
}

std::string KnownExtensions()
{
    std::string list;
    for (const FileFormat& format : Formats)
        list += (list.empty() ? "" : ", ") + std::string(format.Extension);
    return list;
}

} // namespace

int ResaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 2) {
        err << "norvik-cli resave: name the file to read and the file to write (norvik-cli resave IN OUT).\n";
        return ExitFailure;
    }
    const std::string& in = args[0];
    const std::string& outPath = args[1];
    // An input of unknown kind gives null, which differs from this non-null row, so the later
    // comparison refuses it too.
    const FileFormat* format = FormatOf(outPath);
    if (!format) {
        err << outPath << ": cannot write files of this kind; the extension chooses the format, one of "
            << KnownExtensions() << ".\n";
        return ExitFailure;
    }
    // A resave keeps the format: reading one kind and writing another is no conversion.
    if (FormatOf(in) != format) {
        err << in << ": the file to read must be of the format written (" << format->Extension << ").\n";
        return ExitFailure;
    }
    return format->Resave(in, outPath, out, err) ? ExitOk : ExitFailure;
}

} // namespace norvik
