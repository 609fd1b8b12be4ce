// Any text as the settings file and as each of the program directory's text lists. What
// is read, written and read again must be what was read first; setting one key must
// change that key's line alone and keep every other line of the file as it stood.
//
// The input is the text, then optionally a zero byte and an edit: one byte that picks the
// settings field to change, then the section, key and value to set, split by zero bytes.
#include "ScratchFile.h"

#include "model/History.h"
#include "model/IniFile.h"
#include "model/ReferenceLists.h"
#include "model/Settings.h"
#include "model/TextLines.h"
#include "seams/Prompts.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <variant>

using namespace norvik;
using norvik::fuzzing::Require;
using norvik::fuzzing::ScratchDirectory;

namespace {

using Lines = std::vector<std::string>;

struct Input {
    std::string Text;
    std::uint8_t Pick = 0;
    std::string Section = "Options";
    std::string Key = "CheckPlayable";
    std::string Value = "0";
};

Input Split(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    Input input;
    const std::size_t end = rest.find('\0');
    input.Text = rest.substr(0, end);
    if (end == std::string_view::npos)
        return input;
    rest.remove_prefix(end + 1);
    if (!rest.empty()) {
        input.Pick = static_cast<std::uint8_t>(rest.front());
        rest.remove_prefix(1);
    }
    for (std::string* part : {&input.Section, &input.Key, &input.Value}) {
        if (rest.empty())
            break;
        const std::size_t stop = rest.find('\0');
        *part = rest.substr(0, stop);
        rest.remove_prefix(stop == std::string_view::npos ? rest.size() : stop + 1);
    }
    return input;
}

std::string_view TrimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool HasBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

std::string FirstLine(std::string_view text) { return std::string(text.substr(0, text.find_first_of("\r\n"))); }

// What a key line can hold: names on one line without the blanks that reading strips,
// and a key that reads back as a key, not as a comment or a section header.
bool Writable(const Input& input)
{
    if (HasBreak(input.Section) || HasBreak(input.Key) || HasBreak(input.Value))
        return false;
    if (TrimBlanks(input.Section) != input.Section || TrimBlanks(input.Key) != input.Key || input.Key.empty())
        return false;
    if (input.Key.front() == ';' || input.Key.find('=') != std::string::npos)
        return false;
    const std::string line = input.Key + "=" + std::string(TrimBlanks(input.Value));
    return !(line.front() == '[' && line.back() == ']');
}

std::size_t LinesThatDiffer(const Lines& a, const Lines& b)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        count += a[i] != b[i];
    return count;
}

void CheckIniFile(const Input& input)
{
    const IniFile file = IniFile::Parse(input.Text);
    const std::string text = file.Text();
    // Every line is kept as it stands; only the line breaks become CR LF.
    Require(text == JoinLinesCrLf(SplitLines(input.Text)));
    const IniFile reread = IniFile::Parse(text);
    Require(reread.Text() == text);
    const std::optional<std::string> old = file.Get(input.Section, input.Key);
    Require(reread.Get(input.Section, input.Key) == old);
    if (!Writable(input))
        return;

    IniFile edited = file;
    edited.Set(input.Section, input.Key, input.Value);
    const std::string value(TrimBlanks(input.Value));
    Require(edited.Get(input.Section, input.Key) == value);
    const IniFile editedReread = IniFile::Parse(edited.Text());
    Require(editedReread.Get(input.Section, input.Key) == value);
    Require(editedReread.Text() == edited.Text());

    const Lines before = SplitLines(text);
    const Lines after = SplitLines(edited.Text());
    if (old) {
        // The key's own line is rewritten where it stands.
        Require(after.size() == before.size() && LinesThatDiffer(before, after) <= 1);
        return;
    }
    // The key's line goes in, with a header (and a blank line before it) for a new
    // section; the lines around it stay in their order.
    Require(after.size() > before.size() && after.size() - before.size() <= 3);
    const std::size_t added = after.size() - before.size();
    const std::size_t same =
        static_cast<std::size_t>(std::mismatch(before.begin(), before.end(), after.begin()).first - before.begin());
    Require(std::equal(after.begin() + static_cast<std::ptrdiff_t>(same + added), after.end(),
                       before.begin() + static_cast<std::ptrdiff_t>(same)));
}

using Field = std::variant<std::string Settings::*, bool Settings::*, int Settings::*, StartUpAction Settings::*,
                           GameEdition Settings::*, OpeningWaypoints Settings::*, ViewChangeRule Settings::*>;

const Field kFields[] = {
    &Settings::Missions,       &Settings::XW,
    &Settings::NORVIK,         &Settings::CheckPlayable,
    &Settings::ConfirmDeletes, &Settings::Centre,
    &Settings::ConfirmClose,   &Settings::OpenProgWith,
    &Settings::XWVersion,      &Settings::GhostText,
    &Settings::DefaultWPs,     &Settings::AutoCtr,
    &Settings::DefaultName,    &Settings::DefaultWPtime,
    &Settings::LimitShrink,    &Settings::DefaultWPdist,
    &Settings::DefaultPallet,  &Settings::DefaultFGList,
    &Settings::DefaultHyp,     &Settings::DefaultOptions,
    &Settings::DefaultShip,    &Settings::DefaultAI,
};

// Gives the picked field another value that the file can hold.
void Change(Settings& settings, std::uint8_t pick, const std::string& value)
{
    std::visit(
        [&](auto member) {
            auto& field = settings.*member;
            using Type = std::remove_reference_t<decltype(field)>;
            if constexpr (std::is_same_v<Type, std::string>) {
                const std::string text(TrimBlanks(FirstLine(value)));
                field = text == field ? text + "~" : text;
            } else if constexpr (std::is_same_v<Type, bool>) {
                field = !field;
            } else {
                int number = 0;
                std::memcpy(&number, value.data(), std::min(value.size(), sizeof number));
                field = static_cast<Type>(number == static_cast<int>(field) ? (number ^ 1) : number);
            }
        },
        kFields[pick % std::size(kFields)]);
}

void CheckSettings(const Input& input, const ScratchDirectory& directory)
{
    const std::string name = "Norvik.ini";
    const std::string path = directory.File(name);
    directory.Write(name, input.Text);
    const Settings read = ReadSettings(path);
    Require(!WriteSettings(path, read));
    const std::string written = directory.Read(name);
    Require(ReadSettings(path) == read);
    Require(!WriteSettings(path, read));
    Require(directory.Read(name) == written);

    Settings changed = read;
    Change(changed, input.Pick, input.Value);
    Require(!WriteSettings(path, changed));
    Require(ReadSettings(path) == changed);
    const Lines before = SplitLines(written);
    const Lines after = SplitLines(directory.Read(name));
    Require(after.size() == before.size() && LinesThatDiffer(before, after) == 1);
}

class QuietPrompts : public Prompts {
public:
    Answer AskBox(const std::string&, AskMode) override { return Answer::Cancel; }
    void TimedNotice(int, const std::string&) override { }
    std::optional<std::string> OpenFileDialog(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> SaveFileDialog(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> BrowseDirectory(const std::string&) override { return std::nullopt; }

protected:
    void ShowMessage(MessageKind, const std::string&) override { }
};

void CheckLists(const Input& input, const ScratchDirectory& directory)
{
    const Lines lines = SplitLines(input.Text);
    Require(std::none_of(lines.begin(), lines.end(), HasBreak));
    Require(SplitLines(JoinLinesCrLf(lines)) == lines);

    // Stored under names of another letter case, as copies from DOS often are.
    for (const char* name : {"SHIPS.TXT", "short.txt", "XHISTORY.TXT", "bhistory.txt", "LHistory.TXT", "FGNAMES.txt"})
        directory.Write(name, input.Text);
    NameLists names;
    Lines libraryHistory;
    LoadReferenceLists(names, libraryHistory, directory.Path());
    Lines history = lines;
    if (history.size() > HistoryLength)
        history.resize(HistoryLength);
    Require(names.ShipNames == lines && names.ShortNames == lines && names.FGNameSuggestions == lines);
    Require(names.MissionHistory == history && names.BriefingHistory == history && libraryHistory == history);

    const std::string recent = FirstLine(input.Value);
    Lines expected = history;
    const auto same = std::find_if(expected.begin(), expected.end(),
                                   [&](const std::string& entry) { return SameIgnoringAsciiCase(entry, recent); });
    if (same != expected.end())
        expected.erase(same);
    expected.insert(expected.begin(), recent);
    if (expected.size() > HistoryLength)
        expected.pop_back();
    AddToHistory(names.MissionHistory, recent);
    Require(names.MissionHistory == expected);

    QuietPrompts prompts;
    SaveHistoryLists(names, libraryHistory, directory.Path(), prompts);
    Require(!prompts.ProblemShown);
    Require(directory.Read("XHISTORY.TXT") == JoinLinesCrLf(expected));
    Require(directory.Read("bhistory.txt") == JoinLinesCrLf(history));
    Require(directory.Read("LHistory.TXT") == JoinLinesCrLf(history));
    NameLists again;
    Lines libraryAgain;
    LoadReferenceLists(again, libraryAgain, directory.Path());
    Require(again.MissionHistory == expected && again.BriefingHistory == history && libraryAgain == history);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchDirectory directory;
    const Input input = Split(data, size);
    CheckIniFile(input);
    CheckSettings(input, directory);
    CheckLists(input, directory);
    return 0;
}
