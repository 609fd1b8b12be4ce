/*
 * Runs the render command: it parses the words, checks that the options fit together, draws one
 * picture and delivers it to standard output or a file. A table of rules takes the option values
 * into one request, and a second table picks the drawing function by the file's extension, while a
 * model name goes straight to the model drawing. Settings are read after the arguments have
 * passed, and nothing is written until the whole picture exists. Failures end in a message on the
 * error stream and a failing exit code.
 */
#include "cli/CliCommands.h"
#include "cli/MissionLoading.h"
#include "cli/Render.h"

#include "model/FilePaths.h"
#include "model/SafeFile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <vector>

namespace norvik {

namespace {

constexpr const char* Command = "norvik-cli render: ";
constexpr int LargestPicture = 20000;
constexpr const char* ToStandardOutput = "-";
constexpr const char* BriefingExtension = ".brf";
constexpr int LargestScreenScale = 10000;

// The file kinds render draws, chosen by the file's extension.
struct FileBranch {
    const char* Extension; // lower case, with the dot
    std::optional<std::string> (*Render)(const RenderRequest&, const Settings&, std::ostream&);
};
// This table drives both the dispatch and the list of kinds in the refusal message. A new kind
// also needs a look at Parse, which holds a file that is not a briefing to the mission's option
// rules.
constexpr FileBranch FileBranches[] = {
    {".xwi", RenderMissionPicture},
    {BriefingExtension, RenderBriefingPicture},
};

// The whole text must be a number that fits an int: "-4" gives -4, while "", "+4", " 4" and "12px"
// give nothing, as does a value out of range.
std::optional<int> Number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A briefing time as the preview's label shows it, seconds with one decimal ("6.2"), or
// as the clock counts it, a whole number of tenths ("62"); both give 62 ticks.
std::optional<int> PreviewTicks(std::string_view text)
{
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return Number(text);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const std::string_view tenth = text.substr(point + 1);
    const std::optional<int> seconds = Number(text.substr(0, point));
    // Leaves room for the tenths digit: 214748363 seconds is the most whose seconds * 10 + 9 still
    // fits a 32-bit int.
    constexpr int LargestSeconds = (std::numeric_limits<int>::max() - 9) / 10;
    // The first character is tested apart from the number because "-0.5" would otherwise read as 0
    // seconds and pass as 5 ticks. The text holds at least the point here, so front() has
    // something to read.
    if (!digit(text.front()) || !seconds || *seconds > LargestSeconds || tenth.size() != 1 || !digit(tenth[0]))
        return std::nullopt;
    return *seconds * 10 + (tenth[0] - '0');
}

// Two numbers with the separator between them, as "3,-4" or "640x480".
std::optional<std::array<int, 2>> NumberPair(const std::string& text, char separator)
{
    // The split is at the first separator, so a third number stays in the second part and fails
    // there: "3,4,5" leaves "4,5", which is no number.
    const std::size_t at = text.find(separator);
    if (at == std::string::npos)
        return std::nullopt;
    const std::optional<int> first = Number(std::string_view(text).substr(0, at));
    const std::optional<int> second = Number(std::string_view(text).substr(at + 1));
    if (!first || !second)
        return std::nullopt;
    return std::array<int, 2>{*first, *second};
}

// ViewGiven is kept apart because MapView starts at 0, which is also the value of XY; without it,
// a missing --view would look like a chosen one.
struct Parsed {
    RenderRequest Request;
    std::string Output;
    bool ViewGiven = false;
};

// Takes the option's value into the request; false when the value is not one it takes.
using TakeValue = bool (*)(Parsed&, const std::string&);

struct OptionRule {
    const char* Name;
    const char* Value; // how the value is written, for the message when it is wrong; none for a switch
    TakeValue Take;
};

// Some rules store the value before judging it. That does no harm because Parse gives up its whole
// result when a rule returns false.
const OptionRule Options[] = {
    {"--view", "XY, XZ or YZ",
     [](Parsed& parsed, const std::string& value) {
         constexpr const char* Views[] = {"XY", "XZ", "YZ"};
         const auto* found = std::find(std::begin(Views), std::end(Views), value);
         if (found == std::end(Views))
             return false;
         // The position in Views is the stored number, so XZ gives 1; the order must match the
         // numbering of MapView.
         parsed.Request.MapView = static_cast<int>(found - std::begin(Views));
         parsed.ViewGiven = true;
         return true;
     }},
    {"--zoom", "a whole number of pixels per kilometre",
     [](Parsed& parsed, const std::string& value) {
         parsed.Request.Zoom = Number(value);
         return parsed.Request.Zoom.has_value();
     }},
    {"--centre", "two whole numbers of map units from -32768 to 32767, across and up, as 160,-320",
     [](Parsed& parsed, const std::string& value) {
         // The map's coordinates are 16-bit; a centre beyond them lies off every mission.
         constexpr int Lowest = std::numeric_limits<std::int16_t>::min();
         constexpr int Highest = std::numeric_limits<std::int16_t>::max();
         parsed.Request.Centre = NumberPair(value, ',');
         // The pair is tested for presence before it is read. Checking its smaller number against
         // the low bound and its larger against the high one covers both.
         return parsed.Request.Centre && std::min((*parsed.Request.Centre)[0], (*parsed.Request.Centre)[1]) >= Lowest &&
                std::max((*parsed.Request.Centre)[0], (*parsed.Request.Centre)[1]) <= Highest;
     }},
    {"--size", "width and height in pixels, as 769x477",
     [](Parsed& parsed, const std::string& value) {
         parsed.Request.Size = NumberPair(value, 'x');
         return parsed.Request.Size && std::min((*parsed.Request.Size)[0], (*parsed.Request.Size)[1]) >= 1 &&
                std::max((*parsed.Request.Size)[0], (*parsed.Request.Size)[1]) <= LargestPicture;
     }},
    {"--model", "a model's name",
     [](Parsed& parsed, const std::string& value) {
         parsed.Request.ModelName = value;
         return !value.empty();
     }},
    {"--version", "dos or win95",
     [](Parsed& parsed, const std::string& value) {
         if (value != "dos" && value != "win95")
             return false;
         parsed.Request.XWVersion = value == "win95" ? GameEdition::Windows95 : GameEdition::Dos;
         return true;
     }},
    {"--page", "a page number counted from 1",
     [](Parsed& parsed, const std::string& value) {
         parsed.Request.Page = Number(value);
         // An unreadable number becomes 0 here and fails like a page below 1.
         return parsed.Request.Page.value_or(0) >= 1;
     }},
    {"--at",
     "a time of 0 or more as the preview's label shows it, in seconds with one decimal (6.2), or in tenths of a "
     "second (62)",
     [](Parsed& parsed, const std::string& value) {
         parsed.Request.AtTicks = PreviewTicks(value);
         return parsed.Request.AtTicks.value_or(-1) >= 0;
     }},
    {"--scale", "the screen scale, a whole number from 1 to 10000",
     [](Parsed& parsed, const std::string& value) {
         parsed.Request.Scale = Number(value);
         return parsed.Request.Scale.value_or(0) >= 1 && *parsed.Request.Scale <= LargestScreenScale;
     }},
    {"--names", nullptr,
     [](Parsed& parsed, const std::string&) {
         parsed.Request.Names = true;
         return true;
     }},
    {"--low-res", nullptr,
     [](Parsed& parsed, const std::string&) {
         parsed.Request.LowRes = true;
         return true;
     }},
    {"-o", "the SVG file to write, or - for standard output",
     [](Parsed& parsed, const std::string& value) {
         parsed.Output = value;
         return !value.empty();
     }},
};

// Works in two passes: first each word is matched to a rule or taken as the file, then the
// finished request is checked for combinations that do not belong together. The order of the
// options therefore does not matter, and a repeated value option keeps its last value.
std::optional<Parsed> Parse(const std::vector<std::string>& args, std::ostream& err)
{
    Parsed parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        const auto* rule = std::find_if(std::begin(Options), std::end(Options),
                                        [&](const OptionRule& option) { return word == option.Name; });
        if (rule == std::end(Options)) {
            // One word without a leading dash may name the file; a second one is refused like an
            // unknown option.
            if (word.starts_with("-") || !parsed.Request.File.empty()) {
                err << Command << "\"" << word << "\" is no option of render; see norvik-cli --help.\n";
                return std::nullopt;
            }
            parsed.Request.File = word;
            continue;
        }
        if (rule->Value == nullptr) {
            rule->Take(parsed, {});
            continue;
        }
        // The end of the list is tested before ++i steps onto the value. The value is taken
        // whatever it looks like, so "--centre -5,3" and "-o -" work despite the leading dash.
        if (i + 1 == args.size() || !rule->Take(parsed, args[++i])) {
            err << Command << rule->Name << " takes " << rule->Value << ".\n";
            return std::nullopt;
        }
    }
    const RenderRequest& request = parsed.Request;
    const bool model = !request.ModelName.empty();
    // A model with a file beside it is not treated as a briefing; the first check below refuses
    // that pair.
    const bool briefing = !model && LowerExtension(request.File) == BriefingExtension;
    const bool briefingOption = request.Page || request.AtTicks || request.Scale || request.Names || request.LowRes;
    // The first check that applies gives the message, so the order matters: the kind of picture is
    // settled first, then what it needs, and the output is known to be named before it is compared
    // with the input file.
    const char* problem = nullptr;
    // Equal when both a model and a file are given, and when neither is; exactly one of them
    // passes.
    if (model == !parsed.Request.File.empty())
        problem = "name one mission or briefing file, or one model with --model";
    else if (briefing && (parsed.ViewGiven || request.Zoom || request.Centre || request.XWVersion))
        problem = "a briefing's frame takes --page, --at, --scale, --size, --names and --low-res, not --view, --zoom, "
                  "--centre or --version";
    else if (briefing && !(request.Page && request.AtTicks))
        problem = "choose the briefing's page and time with --page N --at TIME";
    else if (!briefing && briefingOption)
        problem = "--page, --at, --scale, --names and --low-res are for a briefing (.brf)";
    else if (!briefing && !parsed.ViewGiven)
        problem = "choose the view with --view XY, XZ or YZ";
    else if (parsed.Output.empty())
        problem = "name the SVG file to write with -o";
    else if (!model && parsed.Request.XWVersion)
        problem = "--version is for a model; a mission's map follows the settings' XWVersion";
    else if (model && parsed.Request.Centre)
        problem = "--centre is for a mission; a model is drawn about the middle";
    else if (!model && parsed.Output != ToStandardOutput && SameFile(parsed.Output, request.File))
        problem = "-o names the file being drawn; the picture would replace it, so name another file";
    if (problem) {
        err << Command << problem << ".\n";
        return std::nullopt;
    }
    return parsed;
}

std::optional<std::string> RenderFile(const RenderRequest& request, const Settings& settings, std::ostream& err)
{
    const std::string extension = LowerExtension(request.File);
    for (const FileBranch& branch : FileBranches)
        if (extension == branch.Extension)
            return branch.Render(request, settings, err);
    // Builds the list from the table, here ".xwi, .brf", with no separator before the first.
    std::string known;
    for (const FileBranch& branch : FileBranches)
        known += (known.empty() ? "" : ", ") + std::string(branch.Extension);
    err << request.File << ": render draws no files of this kind; it draws " << known << ".\n";
    return std::nullopt;
}

} // namespace

int RenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const std::optional<Parsed> parsed = Parse(args, err);
    if (!parsed)
        return ExitFailure;
    const Settings settings = ReadSettings(SettingsFilePath());
    const RenderRequest& request = parsed->Request;
    const std::optional<std::string> picture =
        request.ModelName.empty() ? RenderFile(request, settings, err) : RenderModelPicture(request, settings, err);
    // The drawing function has already written the reason to err.
    if (!picture)
        return ExitFailure;
    // Standard output gets the document alone, without the closing report, so that it can be piped
    // on as SVG.
    if (parsed->Output == ToStandardOutput) {
        out << *picture;
        return ExitOk;
    }
    // A view of the picture's own memory, not a copy, so the picture must outlive the write.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(picture->data()), picture->size());
    if (const auto error = WriteFileSafely(parsed->Output, bytes)) {
        err << *error << '\n';
        return ExitFailure;
    }
    out << parsed->Output << ": " << bytes.size() << " bytes written.\n";
    return ExitOk;
}

} // namespace norvik
