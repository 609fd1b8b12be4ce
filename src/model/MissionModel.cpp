/*
 * Sets up and resets the state of the mission being edited, and derives from it the craft sums and
 * the list of group names for the choosers. BeginRun prepares a run; NewMission empties the lists,
 * and FileKnown decides whether a first flight group is then added. The functions work directly on
 * the MissionModel passed in and hold no state of their own. FGNames is a derived copy, so
 * RebuildFGNames has to run again after groups are added or removed, or their names, ship types or
 * player positions change.
 */
#include "model/MissionModel.h"

#include "model/NameTables.h"

namespace norvik {

NameLists::NameLists()
    : ShipNames(ToStrings(BuiltInShipNames)), ShortNames(ToStrings(BuiltInShortNames)),
      FGNameSuggestions(ToStrings(BuiltInFGNameSuggestions))
{
}

FlightGroup MissionModel::TemplateFG()
{
    FlightGroup fg;
    fg.Name.assign(UnnamedFile);
    return fg;
}

void BeginRun(MissionModel& model)
{
    model.MissionFileName = UnnamedFile;
    model.FileKnown = false;
    model.FGChanged = false;
    model.ControlsLive = true;
    model.WindowTitle = std::string("Norvik ") + ProgramVersion;
    model.Header.FormatCode = 2;
}

void NewMission(MissionModel& model)
{
    model.MissionFGs.clear();
    model.MissionObjects.clear();
    model.MissionFileName = UnnamedFile;
    model.FGClipboard = model.DefaultFG;
    model.ObjectClipboard = model.DefaultObject;
    // Once a file has been read, a new mission starts with no flight group.
    if (!model.FileKnown) {
        model.MissionFGs.push_back(MakeDefaultFG(model));
        // Set on the copy in the list, so DefaultFG and the clipboard keep their own value.
        model.MissionFGs.front().PlrPos = 1;
    }
    model.CurrentFG = 0;
    model.CurrentObject = 0;
    SelectFirstRows(model);
    model.Header.EndMessage1 = {};
    model.Header.EndMessage2 = {};
    model.Header.EndMessage3 = {};
    model.Header.TimeLimit = 0;
    model.Header.EndEvent = 0;
    ClearChangeFlags(model);
    // Comes after the list is filled, because the entries read each group's PlrPos for the
    // "(Player)" mark.
    RebuildFGNames(model);
}

void SelectFirstRows(MissionModel& model)
{
    model.SelectedFGs.clear();
    model.SelectedObjects.clear();
    if (!model.MissionFGs.empty())
        model.SelectedFGs.push_back(0);
}

void SelectFirstRowWhenNewlyFilled(MissionModel& model, bool flightGroups, bool wasEmpty)
{
    // The caller has to note wasEmpty before it adds the rows; afterwards the list itself no
    // longer shows it.
    if (!wasEmpty)
        return;
    if (flightGroups) {
        model.CurrentFG = 0;
        model.SelectedFGs = {0};
    } else {
        model.CurrentObject = 0;
        model.SelectedObjects = {0};
    }
}

FlightGroup MakeDefaultFG(const MissionModel& model) { return model.DefaultFG; }

MissionObject MakeDefaultObject(const MissionModel& model) { return model.DefaultObject; }

bool MissionCountsChanged(const MissionModel& model)
{
    return model.FGChanged || model.ObjectChanged || model.MissionChanged;
}

void ClearChangeFlags(MissionModel& model)
{
    model.FGChanged = false;
    model.ObjectChanged = false;
    model.MissionChanged = false;
}

std::int64_t CraftOf(const FlightGroup& fg)
{
    const unsigned type = fg.ShipType;
    // Type 0, types 26 to 29, 55 to 91 and those above 92 add nothing: a group of 3 counts 3 with
    // type 25 and 0 with type 26.
    return (type >= 1 && type <= 25) || (type >= 30 && type <= 54) || type == 92 ? fg.FGSize : 0;
}

std::int64_t CraftAtStartOf(const FlightGroup& fg)
{
    // Read as unsigned, so a negative delay becomes a large one and fails the range test: -1 turns
    // into 65535. With condition 0 a group of 3 counts at delay 25 but not at 26; with condition 2
    // it counts only at delay 0.
    const auto delay = static_cast<std::uint16_t>(fg.ArrDelay);
    const auto condition = static_cast<std::uint16_t>(fg.ArrCond);
    // A short delay after the mission start, or no delay whatever the condition.
    return (condition == 0 && delay >= 21 && delay <= 25) || delay == 0 ? fg.FGSize : 0;
}

bool CraftCountsDiffer(const FlightGroup& a, const FlightGroup& b)
{
    // Either share can move alone: a new delay may change the second and leaves the first equal.
    return CraftOf(a) != CraftOf(b) || CraftAtStartOf(a) != CraftAtStartOf(b);
}

std::int64_t TotalCraft(const MissionModel& model)
{
    std::int64_t total = 0;
    for (const FlightGroup& fg : model.MissionFGs)
        total += CraftOf(fg);
    return total;
}

std::int64_t CraftAtStart(const MissionModel& model)
{
    std::int64_t total = 0;
    for (const FlightGroup& fg : model.MissionFGs)
        total += CraftAtStartOf(fg);
    return total;
}

void RebuildFGNames(MissionModel& model)
{
    std::vector<std::string>& names = model.Names.FGNames;
    names.clear();
    if (model.MissionFGs.empty())
        return;
    names.reserve(model.MissionFGs.size() + 1);
    names.emplace_back("----");
    for (const FlightGroup& fg : model.MissionFGs)
        names.push_back(FGChooserName(model, fg));
}

std::vector<std::size_t> ChooserRows(const std::vector<std::size_t>& fgRows)
{
    std::vector<std::size_t> rows(fgRows);
    // Row 0 of FGNames is "----", so flight group 2 is named in row 3.
    for (std::size_t& row : rows)
        ++row;
    return rows;
}

std::string FGChooserName(const MissionModel& model, const FlightGroup& fg)
{
    std::string entry = NameAt(model.Names.ShortNames, fg.ShipType) + " " + fg.Name.text();
    if (fg.PlrPos != 0)
        entry += " (Player)";
    return entry;
}

void SetFGSize(FlightGroup& fg, std::uint16_t size)
{
    fg.FGSize = size;
    // Size 3 turns a SpecShip of 5 into 3 and leaves 2 alone.
    if (fg.SpecShip >= size)
        fg.SpecShip = size;
}

} // namespace norvik
