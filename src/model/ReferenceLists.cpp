/*
 * Fills the name and history lists from text files in the program directory and writes the three
 * histories back. Loading and saving both find a file through FindFileIgnoringCase, so a history
 * goes back to the file it was read from, whatever its letter case. Loading passes over what it
 * cannot read without a word, while saving reports failures through the prompts.
 */
#include "model/ReferenceLists.h"

#include "model/FilePaths.h"
#include "model/History.h"
#include "model/SafeFile.h"
#include "model/TextLines.h"
#include "seams/Prompts.h"

#include <filesystem>

namespace norvik {

namespace fs = std::filesystem;

std::string FindFileIgnoringCase(const std::string& directory, const std::string& fileName)
{
    std::error_code status;
    std::string exact = JoinPath(directory, fileName);
    // The exact name wins over other spellings. A file system that ignores case may match a
    // differently spelled file here, so the stored spelling is asked for.
    if (fs::is_regular_file(PathOf(exact), status))
        return StoredSpelling(exact);
    // A directory that cannot be listed gives the empty result. When several names differ only in
    // case, the first one listed is taken.
    for (fs::directory_iterator entry(PathOf(directory), status), end; !status && entry != end;
         entry.increment(status)) {
        const std::string candidate = TextOf(entry->path().filename());
        if (SameIgnoringAsciiCase(candidate, fileName) && entry->is_regular_file(status))
            return TextOf(entry->path());
    }
    return {};
}

namespace {

// The list changes only once the text has been read. The default for keep sets no limit; otherwise
// the first keep lines stay and the rest are dropped.
void ReplaceFromFile(std::vector<std::string>& list, const std::string& directory, const char* fileName,
                     std::size_t keep = std::string::npos)
{
    const std::string path = FindFileIgnoringCase(directory, fileName);
    if (path.empty())
        return;
    const std::optional<std::string> text = ReadTextFile(path);
    if (!text)
        return;
    list = SplitLines(*text);
    if (list.size() > keep)
        list.resize(keep);
}

void WriteHistory(const std::vector<std::string>& list, const std::string& directory, const char* fileName,
                  Prompts& prompts)
{
    // An existing file keeps its name, whatever its letter case.
    std::string path = FindFileIgnoringCase(directory, fileName);
    if (path.empty())
        path = JoinPath(directory, fileName);
    // A failure is shown and the caller carries on, so one history that cannot be written does not
    // stop the next.
    if (const auto error = WriteTextFile(path, JoinLinesCrLf(list)))
        prompts.ErrorBox(error->Message());
}

} // namespace

void LoadReferenceLists(NameLists& names, std::vector<std::string>& libraryHistory, const std::string& programDirectory)
{
    std::error_code status;
    if (!fs::is_directory(PathOf(programDirectory), status))
        return;
    ReplaceFromFile(names.ShipNames, programDirectory, "Ships.txt");
    ReplaceFromFile(names.ShortNames, programDirectory, "Short.txt");
    // Only the histories are cut to HistoryLength; the name lists are taken whole.
    ReplaceFromFile(names.MissionHistory, programDirectory, "XHistory.txt", HistoryLength);
    ReplaceFromFile(names.BriefingHistory, programDirectory, "BHistory.txt", HistoryLength);
    ReplaceFromFile(libraryHistory, programDirectory, "LHistory.txt", HistoryLength);
    ReplaceFromFile(names.FGNameSuggestions, programDirectory, "FGNames.txt");
}

void SaveHistoryLists(const NameLists& names, const std::vector<std::string>& libraryHistory,
                      const std::string& programDirectory, Prompts& prompts)
{
    std::error_code status;
    // One warning stands for all three lists, and nothing is written.
    if (!fs::is_directory(PathOf(programDirectory), status)) {
        prompts.WarningBox("Can't find your X-Wing directory. Use Preferences to set it.");
        return;
    }
    WriteHistory(names.MissionHistory, programDirectory, "XHistory.txt", prompts);
    WriteHistory(names.BriefingHistory, programDirectory, "BHistory.txt", prompts);
    WriteHistory(libraryHistory, programDirectory, "LHistory.txt", prompts);
}

} // namespace norvik
