/*
 * Runs the export, schema, import and diff commands, each turning its arguments into output and an
 * exit code. All but diff split their arguments with ParseInOut, while export and diff both read
 * files through ExportPath, which turns a mission, briefing or library into a JSON document.
 * Results go to the out stream or to the -o file, and messages about failures go to err. Import
 * runs the other way, and its checks on the document all come before its single write, so a
 * refused document leaves the output file alone.
 */
#include "cli/CliCommands.h"
#include "cli/DocumentDiff.h"
#include "cli/MissionLoading.h"
#include "cli/TextForm.h"

#include "model/SafeFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace norvik {

namespace {

// The one file and the -o output of "COMMAND FILE [-o OUT]".
struct InOut {
    // An empty string stands for "not given", which is how ParseInOut notices a second file or a
    // second -o.
    std::string In;
    std::string Out;
};

// Takes the file and -o in either order. A second file, a second -o or an -o with nothing after it
// ends the loop, and the usage line goes to err. For "a.xwi -o a.json" the first round fills In,
// and the second takes "a.json" as Out and steps i past it.
std::optional<InOut> ParseInOut(const std::vector<std::string>& args, bool outRequired, const char* usage,
                                std::ostream& err)
{
    InOut io;
    bool wrong = false;
    for (std::size_t i = 0; i < args.size() && !wrong; ++i) {
        if (args[i] == "-o" && i + 1 < args.size() && io.Out.empty())
            io.Out = args[++i];
        else if (io.In.empty() && args[i] != "-o")
            io.In = args[i];
        else
            wrong = true;
    }
    if (wrong || io.In.empty() || (outRequired && io.Out.empty())) {
        err << "norvik-cli: usage: " << usage << '\n';
        return std::nullopt;
    }
    return io;
}

// 1 << 30 is 1,073,741,824 bytes (1 GiB), the limit handed to ReadFileStart for export, diff and
// import alike.
constexpr std::uint64_t MaxDocumentBytes = std::uint64_t{1} << 30;

// Writes the text to the file, or to standard output for none or "-".
int WriteText(const std::string& text, const std::string& path, std::ostream& out, std::ostream& err)
{
    if (path.empty() || path == "-") {
        out << text;
        return ExitOk;
    }
    // A result that holds a value is the error message; an empty one means success.
    if (const auto error =
            WriteFileSafely(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))) {
        err << *error << '\n';
        return ExitFailure;
    }
    return ExitOk;
}

} // namespace

std::optional<JsonValue> ExportPath(const std::string& path, std::ostream& err)
{
    // The kind comes from the path alone, so a name of no known kind is refused before the file is
    // read.
    const std::optional<FileKind> kind = FileKindOfPath(path);
    if (!kind) {
        err << path << ": is no mission (.xwi), briefing (.brf) or library (.xfg).\n";
        return std::nullopt;
    }
    const FileBytes file = ReadFileStart(path, MaxDocumentBytes);
    if (file.Error) {
        err << *file.Error << '\n';
        return std::nullopt;
    }
    Exported exported = ExportFile(*kind, file.Bytes, path);
    if (!exported.Document) {
        err << exported.Error << '\n';
        return std::nullopt;
    }
    return std::move(exported.Document);
}

int ExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const std::optional<InOut> io = ParseInOut(args, false, "norvik-cli export FILE [-o OUT.json]", err);
    if (!io)
        return ExitFailure;
    // Writing over the input would replace the mission with its own JSON text. No output or "-"
    // means standard output, which names no file to compare.
    if (!io->Out.empty() && io->Out != "-" && SameFile(io->Out, io->In)) {
        err << "norvik-cli: -o may not name " << io->In << " itself; nothing was written.\n";
        return ExitFailure;
    }
    const std::optional<JsonValue> document = ExportPath(io->In, err);
    if (!document)
        return ExitFailure;
    const std::string text = JsonText(*document);
    if (io->Out.empty() || io->Out == "-") {
        out << text;
        return ExitOk;
    }
    if (const auto error =
            WriteFileSafely(io->Out, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()))) {
        err << *error << '\n';
        return ExitFailure;
    }
    return ExitOk;
}

int SchemaCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const std::optional<InOut> io = ParseInOut(args, false, "norvik-cli schema xwi|brf|xfg [-o OUT.json]", err);
    if (!io)
        return ExitFailure;
    // The argument is a bare kind such as "xwi"; the dot in front makes it ".xwi", so the lookup
    // for paths serves here too.
    const std::optional<FileKind> kind = FileKindOfPath("." + io->In);
    if (!kind) {
        err << "norvik-cli: \"" << io->In << "\" is no kind of file (xwi, brf or xfg).\n";
        return ExitFailure;
    }
    return WriteText(JsonText(SchemaOf(*kind)), io->Out, out, err);
}

int ImportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const std::optional<InOut> io = ParseInOut(args, true, "norvik-cli import FILE.json -o OUT.(xwi|brf|xfg)", err);
    if (!io)
        return ExitFailure;
    const std::optional<FileKind> outKind = FileKindOfPath(io->Out);
    if (!outKind) {
        err << io->Out << ": is no mission (.xwi), briefing (.brf) or library (.xfg); nothing was written.\n";
        return ExitFailure;
    }
    const FileBytes file = ReadFileStart(io->In, MaxDocumentBytes);
    if (file.Error) {
        err << *file.Error << '\n';
        return ExitFailure;
    }
    JsonValue document;
    try {
        document = ParseJson(std::string_view(reinterpret_cast<const char*>(file.Bytes.data()), file.Bytes.size()));
    } catch (const std::runtime_error& error) {
        err << io->In << ": " << error.what() << "; nothing was written.\n";
        return ExitFailure;
    }
    const Imported imported = ImportDocument(document);
    if (imported.Error) {
        err << io->In << ": " << imported.Error->Path << ": " << imported.Error->Reason << "; nothing was written.\n";
        return ExitFailure;
    }
    // The document's own kind must agree with the one the output name gives, or a briefing's bytes
    // could land in a file named as a mission.
    if (imported.Kind != *outKind) {
        err << io->In << ": is " << InfoOf(imported.Kind).Noun << ", but " << io->Out << " names "
            << InfoOf(*outKind).Noun << "; nothing was written.\n";
        return ExitFailure;
    }
    if (const auto error = WriteFileSafely(io->Out, imported.Bytes)) {
        err << *error << '\n';
        return ExitFailure;
    }
    out << io->Out << ": " << imported.Bytes.size() << " bytes written.\n";
    return ExitOk;
}

int DiffCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 2) {
        err << "norvik-cli: usage: norvik-cli diff A B\n";
        return ExitFailure;
    }
    // Both files are exported before either result is tested, so two bad files give two messages
    // in one run.
    const std::optional<JsonValue> before = ExportPath(args[0], err);
    const std::optional<JsonValue> after = ExportPath(args[1], err);
    if (!before || !after)
        return ExitFailure;
    if ((*before)["format"] != (*after)["format"]) {
        err << "norvik-cli: " << args[0] << " and " << args[1] << " are files of two kinds.\n";
        return ExitFailure;
    }
    const std::vector<std::string> lines = DiffDocuments(*before, *after);
    for (const std::string& line : lines)
        out << line << '\n';
    // The exit code tells the outcomes apart: ExitOk for no differences, ExitProblems for some,
    // and ExitFailure above when no comparison was made.
    return lines.empty() ? ExitOk : ExitProblems;
}

} // namespace norvik
