/*
 * Loads a briefing file and writes its content either as one JSON object or as a readable summary.
 * Both writers first compute the flight-group titles once, then walk the content in order and pass
 * the titles to DisplayLine, so that box instructions can name their target. The JSON shows stored
 * numbers as they are, while the summary replaces known numbers by names and leaves out empty tags
 * and texts. Texts are converted from Latin-1 to UTF-8 on the way out.
 */
#include "cli/BriefingCli.h"

#include "briefing/BriefingFile.h"
#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingLists.h"
#include "briefing/DisplayLine.h"
#include "cli/JsonWriter.h"
#include "model/Latin1.h"
#include "model/MissionModel.h"
#include "model/NameTables.h"

#include <algorithm>

namespace norvik {

namespace {

// Indexed by the stored page type, so the order must stay: 0 is the map, 1 the text page.
constexpr const char* PageTypeNames[] = {"Icons on Map", "Full page of Text"};
constexpr const char* BackdropNames[] = {"Deep Space", "Death Star"};

std::vector<std::string> TitlesOf(const BriefingContent& content)
{
    // Gives the titles in the order of the map flight groups; the writers index both lists with
    // the same row.
    return FGTitles(content.MapFGs, BriefingCraftList(NameLists().ShortNames));
}

std::size_t SetsHeld(const BriefingContent& content)
{
    // The stored count is signed and can be any word. Clamping it keeps the loops inside the
    // Coords array: -1 gives no sets, and a count above MaxCoordSets gives MaxCoordSets.
    return static_cast<std::size_t>(std::clamp<std::int16_t>(content.Settings.CoordSetCount, 0, MaxCoordSets));
}

void WriteMapFGs(JsonWriter& json, const BriefingContent& content, const std::vector<std::string>& titles)
{
    json.Key("mapFlightGroups");
    json.BeginArray();
    for (std::size_t row = 0; row < content.MapFGs.size(); ++row) {
        const BriefingMapFG& fg = content.MapFGs[row];
        json.BeginObject();
        json.Member("ShipType", fg.ShipType);
        json.Member("IFF", fg.IFF);
        json.Member("Word4", fg.Word4);
        json.Member("Word6", fg.Word6);
        json.Member("Name", Latin1ToUtf8(fg.Name.text()));
        json.Key("coords");
        json.BeginArray();
        for (std::size_t set = 0; set < SetsHeld(content); ++set)
            NumberRow(json, std::array<long long, 3>{fg.Coords[set].X, fg.Coords[set].Y, fg.Coords[set].Third});
        json.EndArray();
        json.Member("title", Latin1ToUtf8(titles[row]));
        json.EndObject();
    }
    json.EndArray();
}

void WritePages(JsonWriter& json, const BriefingContent& content, const std::vector<std::string>& titles)
{
    json.Key("pages");
    json.BeginArray();
    for (const BriefingPage& page : content.Pages) {
        json.BeginObject();
        json.Member("RunningTime", page.RunningTime);
        // The count is written as stored, even where the array below it is cut to MaxPageWords.
        json.Member("WordCount", page.WordCount);
        json.Member("CoordSet", page.CoordSet);
        json.Member("PageType", page.PageType);
        json.Key("Words");
        // The raw words stand beside the decoded instructions, so words that decode to no
        // instruction can still be seen.
        NumberRow(json, std::span(page.Words.data(), std::min<std::size_t>(page.WordCount, MaxPageWords)));
        json.Key("instructions");
        json.BeginArray();
        for (const BriefingInstruction& instruction : DecodePage(page)) {
            json.BeginObject();
            json.Member("Time", instruction.Time);
            json.Member("Code", instruction.Code);
            json.Member("Arg", instruction.Arg);
            json.Member("X", instruction.X);
            json.Member("Y", instruction.Y);
            json.Member("line", Latin1ToUtf8(DisplayLine(instruction, content, titles)));
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

void WriteTexts(JsonWriter& json, const BriefingContent& content)
{
    json.Key("tags");
    json.BeginArray();
    for (const std::string& tag : content.Tags)
        json.String(Latin1ToUtf8(tag));
    json.EndArray();
    json.Key("texts");
    json.BeginArray();
    for (const BriefingText& text : content.Texts) {
        // A text ends at its first zero; whatever the slot holds after it is not written.
        const std::string chars = CutAtZero(std::string_view(text.Chars.data(), text.Chars.size()));
        json.BeginObject();
        json.Member("text", Latin1ToUtf8(chars));
        json.Key("highlight");
        // One flag per character shown, so the array is as long as the text before its conversion
        // to UTF-8, where a Latin-1 character can take two bytes.
        NumberRow(json, std::span(text.Highlight.data(), chars.size()));
        json.EndObject();
    }
    json.EndArray();
}

std::string NameOr(std::span<const char* const> names, std::size_t index)
{
    // A number beyond the table is printed as itself: page type 1 gives "Full page of Text", page
    // type 7 gives "7".
    return index < names.size() ? names[index] : std::to_string(index);
}

} // namespace

bool LoadBriefing(const std::string& path, BriefingContent& content, std::ostream& err)
{
    BriefingRead read = LoadBriefingFile(path);
    // On failure the caller's content stays as it was, because it is assigned only after this
    // test.
    if (!read.Content) {
        err << read.Error << '\n';
        return false;
    }
    content = std::move(*read.Content);
    return true;
}

void WriteBriefingJson(std::ostream& out, const BriefingContent& content)
{
    const std::vector<std::string> titles = TitlesOf(content);
    JsonWriter json(out);
    // The calls write the object piece by piece, so their order is the order of the members, and a
    // Key must come directly before its value.
    json.BeginObject();
    json.Key("header");
    json.BeginObject();
    json.Member("FormatCode", content.Settings.FormatCode);
    json.Member("MapFGCount", static_cast<long long>(content.MapFGs.size()));
    // The stored count, not the clamped one that decides how many coordinate sets are listed.
    json.Member("CoordSetCount", content.Settings.CoordSetCount);
    json.EndObject();
    WriteMapFGs(json, content, titles);
    json.Key("layoutBlocks");
    json.BeginArray();
    for (const LayoutBlock& block : content.Settings.LayoutBlocks)
        NumberRow(json, block);
    json.EndArray();
    WritePages(json, content, titles);
    json.Key("mapSettings");
    NumberRow(json, content.Settings.MapSettings);
    json.Member("TextPrefix", content.Settings.TextPrefix);
    WriteTexts(json, content);
    json.EndObject();
    out << '\n';
}

void WriteBriefingSummary(std::ostream& out, const std::string& fileName, const BriefingContent& content)
{
    const std::vector<std::string> titles = TitlesOf(content);
    const BriefingSettings& settings = content.Settings;
    out << "Briefing " << fileName << "\n\nFormat code " << settings.FormatCode << ", " << content.MapFGs.size()
        << " map flight groups, " << settings.CoordSetCount << " coordinate sets, " << settings.LayoutBlocks.size()
        << " layout blocks, backdrop " << NameOr(BackdropNames, settings.MapSettings[BackdropWord])
        << "\n\nMap flight groups (" << content.MapFGs.size() << ")\n";
    for (std::size_t row = 0; row < content.MapFGs.size(); ++row) {
        const BriefingMapFG& fg = content.MapFGs[row];
        // The row is printed from 0 because box instructions refer to flight groups that way.
        out << "  " << row << "  " << Latin1ToUtf8(titles[row]) << "  IFF " << NameAt(IFFNames, fg.IFF);
        for (std::size_t set = 0; set < SetsHeld(content); ++set)
            out << "  set " << set + 1 << ": " << fg.Coords[set].X << ", " << fg.Coords[set].Y;
        out << '\n';
    }
    for (std::size_t p = 0; p < content.Pages.size(); ++p) {
        const BriefingPage& page = content.Pages[p];
        // Pages and coordinate sets are shown counted from 1, though a page stores its set from 0.
        // The running time is in ticks, so 300 is shown as 30 s.
        out << "\nPage " << p + 1 << ": " << NameOr(PageTypeNames, page.PageType) << ", running time "
            << SecondsText(page.RunningTime) << " s, coordinate set " << page.CoordSet + 1 << ", " << page.WordCount
            << " words\n";
        for (const BriefingInstruction& instruction : DecodePage(page))
            out << "  " << Latin1ToUtf8(DisplayLine(instruction, content, titles)) << '\n';
    }
    out << "\nTags\n";
    // Empty tags are skipped but the others keep their row from 0, the number a tag instruction
    // uses.
    for (std::size_t tag = 0; tag < content.Tags.size(); ++tag)
        if (!content.Tags[tag].empty())
            out << "  " << tag << "  " << Latin1ToUtf8(content.Tags[tag]) << '\n';
    out << "\nTexts\n";
    // Texts are numbered from 1, as title and text instructions refer to them; row 9 is shown as
    // 10. Empty slots are skipped without changing the numbers of the rest.
    for (std::size_t text = 0; text < content.Texts.size(); ++text) {
        const BriefingText& slot = content.Texts[text];
        const std::string shown = CutAtZero(std::string_view(slot.Chars.data(), slot.Chars.size()));
        if (!shown.empty())
            out << "  " << text + 1 << "  " << Latin1ToUtf8(shown) << '\n';
    }
}

} // namespace norvik
