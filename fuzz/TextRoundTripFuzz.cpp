// The first byte chooses the kind (mission, briefing, library), the rest is the file. Every
// file the reader accepts must export to JSON text that parses to the same document, and
// import of that document must give the file back byte for byte.
#include "ScratchFile.h"

#include "cli/JsonValue.h"
#include "cli/TextForm.h"

#include <cstddef>
#include <cstdint>
#include <span>

using namespace norvik;
using norvik::fuzzing::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    constexpr FileKind Kinds[] = {FileKind::Mission, FileKind::Briefing, FileKind::Library};
    const FileKind kind = Kinds[data[0] % 3];
    const std::span<const std::uint8_t> file(data + 1, size - 1);
    const Exported exported = ExportFile(kind, file, "fuzz");
    if (!exported.Document)
        return 0;
    const std::string text = JsonText(*exported.Document);
    Require(IsValidUtf8(text));
    const JsonValue document = ParseJson(text);
    Require(document == *exported.Document);
    const Imported imported = ImportDocument(document);
    Require(!imported.Error && imported.Kind == kind);
    Require(std::equal(imported.Bytes.begin(), imported.Bytes.end(), file.begin(), file.end()));
    return 0;
}
