#pragma once

#include "model/MissionRecords.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace norvik {

inline constexpr const char* ProgramVersion = "beta 2.62";
inline constexpr const char* UnnamedFile = "Unnamed";
// The flight groups a mission may hold when they are added through the list commands;
// the mission check reports a mission beyond it.
inline constexpr std::size_t MaxFlightGroups = 16;

// Name lists that may be replaced at start-up, and those rebuilt from the mission.
struct NameLists {
    std::vector<std::string> ShipNames;
    std::vector<std::string> ShortNames;
    std::vector<std::string> FGNameSuggestions;
    // Empty while the mission has no flight group; else "----" and one entry per group.
    std::vector<std::string> FGNames;
    std::vector<std::string> MissionHistory;
    std::vector<std::string> BriefingHistory;

    NameLists();
};

// Row numbers of a list, in list order.
using RowSelection = std::vector<int>;

// The one mission being edited, with the run state around it. Every window works on
// this object; nothing keeps a copy.
struct MissionModel {
    MissionHeader Header;
    std::vector<FlightGroup> MissionFGs;
    std::vector<MissionObject> MissionObjects;

    int CurrentFG = 0;
    int CurrentObject = 0;
    bool FGMode = true;
    // The selected rows of the two lists; edits go to those of the active list.
    RowSelection SelectedFGs;
    RowSelection SelectedObjects;
    FlightGroup FGClipboard;
    MissionObject ObjectClipboard;
    FlightGroup DefaultFG = TemplateFG();
    MissionObject DefaultObject;

    std::string MissionFileName = UnnamedFile;
    bool FileKnown = false;
    bool FGChanged = false;
    bool ObjectChanged = false;
    bool MissionChanged = false;
    bool ControlsLive = true;
    // The user has been told that a folder allows no safe save; once a run is enough.
    bool InPlaceSaveTold = false;

    NameLists Names;

    // The title the main window shows; set by the commands that read and save.
    std::string WindowTitle = std::string("Norvik ") + ProgramVersion;

    static FlightGroup TemplateFG();
};

// The run state a program starts from: no file read yet (so the first blank mission gets
// its flight group), nothing changed, the program's own title, controls live, and a header
// of format 2.
void BeginRun(MissionModel& model);

// Empties both lists and rebuilds the run state of a blank mission.
void NewMission(MissionModel& model);

// Flight group 0 alone selected (when there is one), no object selected.
void SelectFirstRows(MissionModel& model);
// A list that was empty before rows were added gets its first row as the current and the
// selected one, so that the controls show it and edit it.
void SelectFirstRowWhenNewlyFilled(MissionModel& model, bool flightGroups, bool wasEmpty);

FlightGroup MakeDefaultFG(const MissionModel& model);
MissionObject MakeDefaultObject(const MissionModel& model);

// Edited flight group, object or anything else: the mission would be offered for saving.
bool MissionCountsChanged(const MissionModel& model);
void ClearChangeFlags(MissionModel& model);

// Sum of FGSize over the groups of real craft types; waves are not counted. Wide enough for
// 65,535 groups of 65,535 craft.
std::int64_t TotalCraft(const MissionModel& model);
// Sum of FGSize over the groups present 30 seconds after the start.
std::int64_t CraftAtStart(const MissionModel& model);
// One group's share of each sum; true when two records' shares differ.
std::int64_t CraftOf(const FlightGroup& fg);
std::int64_t CraftAtStartOf(const FlightGroup& fg);
bool CraftCountsDiffer(const FlightGroup& a, const FlightGroup& b);

// FGNames: "----", then each group's chooser name.
void RebuildFGNames(MissionModel& model);
// The FGNames rows that name these flight-group rows.
std::vector<std::size_t> ChooserRows(const std::vector<std::size_t>& fgRows);
// A group as the choosers name it: short craft name, name, and "(Player)" for the player's.
std::string FGChooserName(const MissionModel& model, const FlightGroup& fg);

// Sets FGSize; a special craft beyond the new size becomes "not in this flight group".
void SetFGSize(FlightGroup& fg, std::uint16_t size);

} // namespace norvik
