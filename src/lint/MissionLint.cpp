#include "lint/MissionLint.h"

#include "lint/GameText.h"
#include "model/Coordinates.h"
#include "model/NameTables.h"
#include "model/PropertyEdits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string_view>

namespace norvik {

namespace {

// The craft that launch and take back others: the large ships but the container.
constexpr std::uint16_t MothershipTypes[] = {12, 13, 14, 15, 16};

// The objectives that the flight group's special craft meets.
constexpr std::uint16_t SpecialCraftObjectives[] = {5, 6, 7, 8, 14};

constexpr const char* ShiftedHint = "; a delete or a move may have shifted it";
constexpr const char* AxisNames[] = {"X", "Y", "Z"};

bool IsMothershipType(std::uint16_t type)
{
    return std::find(std::begin(MothershipTypes), std::end(MothershipTypes), type) != std::end(MothershipTypes);
}

// A reference to a flight group and when the game reads it.
struct Reference {
    const char* Role;
    std::int16_t FlightGroup::*Field;
    // The game reads the field at all.
    bool (*Read)(const FlightGroup&);
    // The game needs a group there: none is a fault.
    bool (*Needed)(const FlightGroup&);
    bool Mothership;
};

bool Always(const FlightGroup&) { return true; }
bool Never(const FlightGroup&) { return false; }
bool ArrivesOnEvent(const FlightGroup& fg) { return fg.ArrCond != 0; }
bool UsesMothership(const FlightGroup& fg) { return fg.ArrHyp == 0 || fg.DepHyp == 0; }

constexpr Reference References[] = {
    {"arrival trigger", &FlightGroup::ArrIndex, ArrivesOnEvent, ArrivesOnEvent, false},
    {"mothership", &FlightGroup::Mother, Always, UsesMothership, true},
    {"primary target", &FlightGroup::Target1, Always, Never, false},
    {"secondary target", &FlightGroup::Target2, Always, Never, false},
};

// "FG 4 \"Red\"" for the flight group at position 3.
std::string FGWhere(const MissionModel& model, std::size_t index)
{
    return "FG " + std::to_string(index + 1) + " " + Quoted(model.MissionFGs[index].Name.text());
}

std::string CraftName(const MissionModel& model, std::uint16_t type)
{
    const std::string name = NameAt(model.Names.ShipNames, type);
    return name.empty() ? "craft type " + std::to_string(type) : name;
}

std::string MissingMessage(const Reference& reference, const FlightGroup& fg)
{
    if (reference.Mothership)
        return std::string(fg.ArrHyp == 0 ? "arrives from" : "departs to") + " a mothership but names none";
    return "arrives when a flight group " + Quoted(NameAt(ArrCondNames, fg.ArrCond)) + " but names none";
}

// A delete or a move leaves every reference at its old position, which another group may
// hold now. The file cannot tell which group was meant, so a shift shows only where the
// group it lands on cannot be the one meant: the group itself (no group waits for its own
// arrival, flies from itself or targets itself), or a mothership that carries no craft.
void CheckReferences(const MissionModel& model, std::size_t index, std::vector<LintFinding>& findings)
{
    const FlightGroup& fg = model.MissionFGs[index];
    const auto count = static_cast<long long>(model.MissionFGs.size());
    const auto add = [&](std::string message) {
        findings.push_back(
            {LintSubject::FlightGroup, static_cast<int>(index), 0, FGWhere(model, index), std::move(message)});
    };
    for (const Reference& reference : References) {
        if (!reference.Read(fg))
            continue;
        const long long target = fg.*reference.Field;
        const auto role = [&reference] { return std::string(reference.Role); };
        if (target == -1) {
            if (reference.Needed(fg))
                add(MissingMessage(reference, fg));
        } else if (target < -1) {
            add(role() + " holds " + std::to_string(target) + ", which names no flight group");
        } else if (target >= count) {
            add(role() + " FG " + std::to_string(target + 1) + " does not exist (the mission has " +
                Counted(model.MissionFGs.size(), "flight group") + ")");
        } else if (target == static_cast<long long>(index)) {
            add(role() + " is the flight group itself" + ShiftedHint);
        } else if (reference.Mothership) {
            const FlightGroup& mother = model.MissionFGs[static_cast<std::size_t>(target)];
            if (!IsMothershipType(mother.ShipType))
                add(role() + " " + FGWhere(model, static_cast<std::size_t>(target)) + " (" +
                    CraftName(model, mother.ShipType) + ") carries no craft" + ShiftedHint);
        }
    }
}

bool AtRangeEnd(std::int16_t coordinate)
{
    return coordinate == std::numeric_limits<std::int16_t>::min() ||
           coordinate == std::numeric_limits<std::int16_t>::max();
}

// A value typed or dragged beyond the map is held at the end of the 16-bit range, so a
// coordinate there stands for a point beyond the map's range.
std::string BeyondRange(std::string_view what, const std::array<std::int16_t, 3>& xyz)
{
    std::string axes;
    for (std::size_t axis = 0; axis < 3; ++axis)
        if (AtRangeEnd(xyz[axis]))
            axes += std::string(axes.empty() ? "" : ", ") + AxisNames[axis] + " " + KmText(xyz[axis]) + " km";
    if (axes.empty())
        return {};
    return std::string(what) + (what.empty() ? "" : " ") + "lies beyond the map's range (" + axes + ")";
}

std::string SlotName(std::size_t slot)
{
    std::string name(WPSlotNames[slot]);
    name.erase(0, name.find_first_not_of(' '));
    return name;
}

// A text field as it stands, without a copy.
template <std::size_t N> std::string_view TextOf(const FixedText<N>& field)
{
    const std::string_view bytes(field.bytes.data(), N);
    return bytes.substr(0, bytes.find('\0'));
}

void CheckFlightGroup(const MissionModel& model, std::size_t index, std::vector<LintFinding>& findings)
{
    CheckReferences(model, index, findings);
    const FlightGroup& fg = model.MissionFGs[index];
    const auto add = [&](std::string message) {
        if (!message.empty())
            findings.push_back(
                {LintSubject::FlightGroup, static_cast<int>(index), 0, FGWhere(model, index), std::move(message)});
    };
    if (std::find(std::begin(SpecialCraftObjectives), std::end(SpecialCraftObjectives), fg.WinCond) !=
            std::end(SpecialCraftObjectives) &&
        !SpecialCraftInGroup(fg))
        add("objective " + Quoted(NameAt(Objectives, fg.WinCond)) + " names special craft " +
            std::to_string(SpecialShipNumber(fg)) + ", but the flight group has " + std::to_string(fg.FGSize) +
            " craft");
    if (std::all_of(fg.WPEnabled.begin(), fg.WPEnabled.end(), [](std::int16_t enabled) { return enabled == 0; }))
        add("has no enabled point, so the game cannot place it");
    for (std::size_t slot = 0; slot < fg.WPEnabled.size(); ++slot) {
        const std::array<std::int16_t, 3> point{fg.WP[0][slot], fg.WP[1][slot], fg.WP[2][slot]};
        if (fg.WPEnabled[slot] != 0 && std::any_of(point.begin(), point.end(), AtRangeEnd))
            add(BeyondRange(SlotName(slot), point));
    }
    add(UnshowableMessage("name", TextOf(fg.Name)));
    add(UnshowableMessage("cargo", TextOf(fg.Cargo)));
    add(UnshowableMessage("special cargo", TextOf(fg.SpecCargo)));
}

void CheckObject(const MissionModel& model, std::size_t index, std::vector<LintFinding>& findings)
{
    const MissionObject& object = model.MissionObjects[index];
    const auto add = [&](std::string message) {
        if (!message.empty())
            findings.push_back({LintSubject::Object, static_cast<int>(index), 0,
                                "object " + std::to_string(index + 1) + " " + Quoted(object.Name.text()),
                                std::move(message)});
    };
    add(BeyondRange("", {{object.X, object.Y, object.Z}}));
    add(UnshowableMessage("name", TextOf(object.Name)));
}

void CheckMessages(const MissionHeader& header, std::vector<LintFinding>& findings)
{
    const FixedText<64>* lines[] = {&header.EndMessage1, &header.EndMessage2, &header.EndMessage3};
    for (std::size_t line = 0; line < std::size(lines); ++line) {
        std::string message = UnshowableMessage("completion message " + std::to_string(line + 1), lines[line]->text());
        if (!message.empty())
            findings.push_back({LintSubject::Mission, 0, 0, "mission", std::move(message)});
    }
}

} // namespace

std::vector<LintFinding> LintMission(const MissionModel& model)
{
    std::vector<LintFinding> findings;
    for (std::size_t index = 0; index < model.MissionFGs.size(); ++index)
        CheckFlightGroup(model, index, findings);
    for (std::size_t index = 0; index < model.MissionObjects.size(); ++index)
        CheckObject(model, index, findings);
    CheckMessages(model.Header, findings);
    return findings;
}

} // namespace norvik
