#include "cli/CliCommands.h"
#include "cli/MissionLoading.h"

#include "model/MissionFile.h"
#include "model/SafeFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

namespace norvik {

namespace {

// Reads a file of one format and writes it again through the model. The library and
// briefing formats join this table when their files land.
struct FileFormat {
    const char* Extension; // lower case, with the dot
    bool (*Resave)(const std::string& in, const std::string& outPath, std::ostream& out, std::ostream& err);
};

bool ResaveMission(const std::string& in, const std::string& outPath, std::ostream& out, std::ostream& err)
{
    MissionModel model;
    if (!LoadIntoModel(in, model, err))
        return false;
    const std::vector<std::uint8_t> bytes = EncodeMission(model.Header, model.MissionFGs, model.MissionObjects);
    if (const auto error = WriteFileSafely(outPath, bytes)) {
        err << outPath << ": " << ReasonWithoutPath(*error, outPath) << '\n';
        return false;
    }
    out << outPath << ": " << bytes.size() << " bytes written.\n";
    return true;
}

constexpr FileFormat Formats[] = {
    {".xwi", ResaveMission},
};

std::string LowerExtension(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

const FileFormat* FormatOf(const std::string& path)
{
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
