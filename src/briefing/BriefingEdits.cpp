/*
 * Changes the briefing document on behalf of the editor's controls. An edit first checks its
 * arguments and selection, and only then opens a gesture with Begin, changes the content through
 * the document and closes it with Commit, so a refusal leaves no gesture open. Questions to the
 * user come before Begin for the same reason. Inserting an instruction leaves the checks and the
 * opening to BeginInsert.
 */
#include "briefing/BriefingEdits.h"

#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingPageEdits.h"
#include "briefing/BriefingTexts.h"
#include "model/MissionModel.h"
#include "model/RowIndex.h"
#include "seams/Prompts.h"

#include <algorithm>
#include <utility>

namespace norvik {

namespace {

constexpr std::size_t Start1Slot = 0;
// Two words of layout block 0 carry the same value, and SetTextLines writes both; TextLines reads
// only this one.
constexpr std::size_t TextStartWord = 5;
constexpr std::size_t MapEndWord = 22;
constexpr int MaxTextLines = 5;

// Each further line lowers the word by 11: one line gives 125, two give 114 and five give 81.
int LayoutWordForLines(int lines) { return 125 - 11 * (lines - 1); }

// The selected row can be out of range, so the edits ask here before they use it as an unsigned
// index.
bool HasSelectedMapFG(const BriefingDocument& document)
{
    const int row = document.SelectedMapFG();
    return ValidRow(row, document.Content().MapFGs);
}

// Wraps one change to the selected group in a gesture. The edit gets the document's own record by
// reference and must change only that.
template <typename Edit>
void EditSelectedMapFG(BriefingDocument& document, const char* label, const char* mergeKey, Edit edit)
{
    if (!HasSelectedMapFG(document))
        return;
    document.Begin(label, mergeKey);
    edit(document.ChangeMapFG(static_cast<std::size_t>(document.SelectedMapFG())));
    document.Commit();
}

} // namespace

// Builds the list without touching a document, so InheritFGs can place the rows itself.
std::vector<BriefingMapFG> MapFGsFromMission(const MissionModel& mission)
{
    std::vector<BriefingMapFG> mapFGs;
    for (const FlightGroup& fg : mission.MissionFGs) {
        BriefingMapFG mapFG;
        // Every coordinate set gets the same start point, so a page shows the group there
        // whichever set it uses. A mission Y of 160 becomes -160.
        for (MapCoords& coords : mapFG.Coords) {
            coords.X = fg.WP[0][Start1Slot];
            coords.Y = static_cast<std::int16_t>(-fg.WP[1][Start1Slot]);
        }
        mapFG.Name.assign(fg.Name.text());
        mapFG.IFF = fg.IFF;
        mapFG.ShipType = fg.ShipType == BWingShipType ? BWingBriefingType : fg.ShipType;
        mapFGs.push_back(mapFG);
    }
    for (const MissionObject& object : mission.MissionObjects) {
        BriefingMapFG mapFG;
        mapFG.Name.assign(object.Name.text());
        mapFG.IFF = object.IFF;
        mapFG.ShipType = object.ShipType;
        mapFGs.push_back(mapFG);
    }
    // Objects were added after the flight groups, so when the list is cut the objects are the
    // first to go.
    if (mapFGs.size() > MaxMapFGs)
        mapFGs.resize(MaxMapFGs);
    return mapFGs;
}

bool InheritFGs(BriefingDocument& document, const MissionModel& mission, Prompts& prompts)
{
    if (prompts.AskBox("Inherit FGs from Mission. Are you sure?", AskMode::YesNo) != Answer::Yes)
        return false;
    document.Begin("Inherit FGs from mission");
    // Rows are erased from the last to the first, so no erase shifts a row still to be erased.
    for (std::size_t row = document.Content().MapFGs.size(); row > 0; --row)
        document.EraseMapFG(row - 1);
    std::vector<BriefingMapFG> mapFGs = MapFGsFromMission(mission);
    // Counted from the mission, because the list itself has already been cut to the limit and
    // could not tell that anything was left out.
    const std::size_t offered = mission.MissionFGs.size() + mission.MissionObjects.size();
    for (std::size_t row = 0; row < mapFGs.size(); ++row)
        document.InsertMapFG(row, std::move(mapFGs[row]));
    document.SelectMapFG(0);
    document.Commit();
    if (offered > MaxMapFGs)
        prompts.InfoBox("A briefing holds at most " + std::to_string(MaxMapFGs) + " map flight groups: the first " +
                        std::to_string(MaxMapFGs) + " of the mission's " + std::to_string(offered) +
                        " flight groups and objects were taken, the rest left out.");
    return true;
}

void SetMapFGShipType(BriefingDocument& document, std::uint16_t shipType)
{
    EditSelectedMapFG(document, "Change Ship", "", [&](BriefingMapFG& fg) { fg.ShipType = shipType; });
}

void SetMapFGIFF(BriefingDocument& document, std::uint16_t iff)
{
    EditSelectedMapFG(document, "Change IFF", "", [&](BriefingMapFG& fg) { fg.IFF = iff; });
}

void SetMapFGName(BriefingDocument& document, std::string_view name)
{
    EditSelectedMapFG(document, "Change Name", "MapFGName", [&](BriefingMapFG& fg) { fg.Name.assign(name); });
}

void AddMapFG(BriefingDocument& document, Prompts& prompts)
{
    // The limit is checked before Begin, so a refused addition shows its message without opening a
    // gesture.
    if (document.Content().MapFGs.size() >= MaxMapFGs) {
        prompts.ErrorBox(std::to_string(MaxMapFGs) + " is the maximum number of map flight groups a briefing holds");
        return;
    }
    document.Begin("Add FG");
    document.InsertMapFG(document.Content().MapFGs.size(), {});
    document.Commit();
}

void MoveMapFG(BriefingDocument& document, bool up)
{
    if (!HasSelectedMapFG(document))
        return;
    const std::size_t row = static_cast<std::size_t>(document.SelectedMapFG());
    const std::size_t count = document.Content().MapFGs.size();
    // With three groups, moving row 2 down stops here because 2 + 1 reaches the count; moving row
    // 0 up stops as well.
    if (up ? row == 0 : row + 1 >= count)
        return;
    const std::size_t other = up ? row - 1 : row + 1;
    document.Begin(up ? "Move FG up" : "Move FG down");
    // The moved group is copied first, since the next line overwrites its row with the neighbour.
    BriefingMapFG moved = document.Content().MapFGs[row];
    document.ChangeMapFG(row) = document.Content().MapFGs[other];
    document.ChangeMapFG(other) = std::move(moved);
    // The selection follows the group to its new row, so repeated clicks keep moving the same one.
    document.SelectMapFG(static_cast<int>(other));
    document.Commit();
}

// Refusing when fewer than two groups remain also ensures that the count minus one below cannot
// wrap below zero.
void DeleteMapFG(BriefingDocument& document, bool confirmDeletes, Prompts& prompts)
{
    if (!HasSelectedMapFG(document) || document.Content().MapFGs.size() < 2)
        return;
    if (confirmDeletes && prompts.AskBox("Delete Map FG - Are You Sure?", AskMode::YesNo) != Answer::Yes)
        return;
    const std::size_t row = static_cast<std::size_t>(document.SelectedMapFG());
    document.Begin("Delete Current FG");
    document.EraseMapFG(row);
    // The count is read after the erase. With rows 0 to 2, deleting row 2 selects row 1, while
    // deleting row 0 leaves row 0 selected.
    document.SelectMapFG(static_cast<int>(std::min(row, document.Content().MapFGs.size() - 1)));
    document.Commit();
}

void SetTag(BriefingDocument& document, std::size_t tag, std::string_view text)
{
    if (tag >= TagCount)
        return;
    // The merge key carries the tag number, so edits of different tags never share a key.
    document.Begin("Change Tag", "Tag" + std::to_string(tag));
    document.ChangeTag(tag) = std::string(text.substr(0, MaxTagLength));
    document.Commit();
}

void SetTextFromEditorForm(BriefingDocument& document, std::size_t number, std::string_view form)
{
    if (number < 1 || number > TextCount)
        return;
    document.Begin("Change Text", "Text" + std::to_string(number));
    // Numbers start at 1 and slots at 0, so text 1 lives in slot 0; the range check above keeps
    // the subtraction from wrapping.
    document.ChangeText(number - 1) = EditorFormToText(form);
    document.Commit();
}

bool InsertInstruction(BriefingDocument& document, std::size_t row, const BriefingInstruction& instruction,
                       Prompts& prompts)
{
    // When BeginInsert refuses, Commit is not reached, so there is nothing to close.
    return BeginInsert(document, row, instruction, prompts) && document.Commit();
}

void RetimeInstruction(BriefingDocument& document, int newTime, bool adjustFollowing, std::uint16_t increment)
{
    const int row = document.SelectedInstruction();
    const std::vector<BriefingInstruction>& shown = document.Instructions();
    // The row is checked before it is used, because the selection may point at no instruction.
    if (!ValidRow(row, shown) || shown[static_cast<std::size_t>(row)].Code == EndMarkerCode)
        return;
    // The sums reach this as int, so they cannot wrap in 16 bits before being clamped: 9995 + 10
    // becomes 9998, which stays clear of the end time.
    const auto within = [](int time) {
        return static_cast<std::uint16_t>(std::clamp(time, 0, int{MaxInstructionTime}));
    };
    document.Begin("Change Time");
    std::vector<BriefingInstruction>& instructions = document.ChangeInstructions();
    BriefingInstruction& selected = instructions[static_cast<std::size_t>(row)];
    // The direction is taken before the selected time is overwritten below.
    const bool later = newTime > selected.Time;
    if (adjustFollowing) {
        // The bound leaves out the last instruction, which keeps its time.
        for (std::size_t next = static_cast<std::size_t>(row) + 1; next + 1 < instructions.size(); ++next) {
            std::uint16_t& time = instructions[next].Time;
            if (time == EndTime)
                continue;
            // Going later by 10, a time of 120 becomes 130. Going earlier by 10, 25 becomes 15,
            // but a time of 10 stays, since only times above the increment move.
            if (later)
                time = within(time + increment);
            else if (time > increment)
                time = within(time - increment);
        }
    }
    selected.Time = within(newTime);
    document.Commit();
}

void SetBackdrop(BriefingDocument& document, std::uint16_t backdrop)
{
    document.Begin("Map Backdrop");
    document.ChangeSettings().MapSettings[BackdropWord] = backdrop;
    document.Commit();
}

void SetTextLines(BriefingDocument& document, int lines)
{
    if (document.Content().Settings.LayoutBlocks.empty() || lines < 1 || lines > MaxTextLines)
        return;
    document.Begin("Lines of text below map");
    LayoutBlock& block = document.ChangeSettings().LayoutBlocks[0];
    block[TextStartWord] = static_cast<std::uint16_t>(LayoutWordForLines(lines));
    block[MapEndWord] = block[TextStartWord];
    document.Commit();
}

// Finds the count by trying each one: a word of 103 is three lines, while 100 matches none and
// gives 0.
int TextLines(const BriefingContent& content)
{
    if (content.Settings.LayoutBlocks.empty())
        return 0;
    const int word = content.Settings.LayoutBlocks[0][TextStartWord];
    for (int lines = 1; lines <= MaxTextLines; ++lines)
        if (LayoutWordForLines(lines) == word)
            return lines;
    return 0;
}

} // namespace norvik
