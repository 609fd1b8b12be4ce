/*
 * Looks for problems with the mission's size and its player craft and shows them. MissionProblems
 * only gathers the texts, CheckMission shows them through Prompts, and ErrorCheckCommand adds a
 * notice when the check showed nothing.
 */
#include "model/MissionCheck.h"

#include "seams/Prompts.h"

#include <algorithm>
#include <iterator>

namespace norvik {

namespace {

bool Flyable(unsigned shipType)
{
    return std::find(std::begin(FlyableShipTypes), std::end(FlyableShipTypes), static_cast<int>(shipType)) !=
           std::end(FlyableShipTypes);
}

} // namespace

std::vector<std::string> MissionProblems(const MissionModel& model)
{
    std::vector<std::string> problems;
    if (model.MissionFGs.size() > MaxFlightGroups)
        problems.emplace_back("There are more than 16 Flight Groups in this mission.");
    // A PlrPos of 0 means the group holds no player. The checks in the loop below need exactly one
    // player, so both other outcomes return early, together with a message already found about too
    // many groups.
    const auto players = std::count_if(model.MissionFGs.begin(), model.MissionFGs.end(),
                                       [](const FlightGroup& fg) { return fg.PlrPos != 0; });
    if (players > 1) {
        problems.emplace_back("There is more than one Player Craft!");
        return problems;
    }
    if (players == 0) {
        problems.emplace_back("There are no Player Craft in this mission!");
        return problems;
    }
    for (const FlightGroup& fg : model.MissionFGs) {
        if (fg.PlrPos == 0)
            continue;
        // In a group of 3 ships, player position 4 is reported and position 3 is not. The ship
        // type is looked at only when the position fits, so this loop adds one message at most.
        if (fg.PlrPos > fg.FGSize)
            problems.push_back("Player position is " + std::to_string(fg.PlrPos) + ", but there are only " +
                               std::to_string(fg.FGSize) + " ship(s) in the Player's Flight Group!");
        else if (!Flyable(fg.ShipType))
            problems.emplace_back("Non flyable ship chosen for Player.");
    }
    return problems;
}

void CheckMission(const MissionModel& model, Prompts& prompts)
{
    // Cleared first, or a problem shown earlier would still count and keep back the notice of
    // ErrorCheckCommand.
    prompts.ProblemShown = false;
    for (const std::string& problem : MissionProblems(model))
        prompts.ErrorBox(problem);
}

void ErrorCheckCommand(const MissionModel& model, Prompts& prompts)
{
    CheckMission(model, prompts);
    if (!prompts.ProblemShown)
        prompts.TimedNotice(NoticeMilliseconds, "Seems Ok.");
}

} // namespace norvik
