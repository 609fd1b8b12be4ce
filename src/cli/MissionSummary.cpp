/*
 * Prints a mission as text for a terminal: header, flight groups, objects and check messages, in
 * that order. Coded values go through Named, which shows the name together with the number, so
 * that no stored value is hidden by its name. Texts from the file go through Shown or Quoted
 * before they reach the stream. The flight-group part also serves library entries, which have no
 * mission to resolve references against.
 */
#include "cli/MissionSummary.h"

#include "model/ArrivalDelay.h"
#include "model/Coordinates.h"
#include "model/Latin1.h"
#include "model/NameTables.h"
#include "model/RowTexts.h"

#include <iomanip>
#include <sstream>

namespace norvik {

namespace {

// Game texts for a terminal: Latin-1 as UTF-8, with control bytes shown as "?" so a
// stray byte in a file cannot drive the terminal.
std::string Shown(std::string_view bytes)
{
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text += (byte < 0x20 || (byte >= 0x7F && byte <= 0x9F)) ? '?' : c;
    }
    // Converted only after the replacement. In UTF-8 the bytes 0x80 to 0x9F also occur inside
    // ordinary letters (C0 becomes C3 80), and replacing them there would break the letter.
    return Latin1ToUtf8(text);
}

std::string Quoted(std::string_view bytes) { return "\"" + Shown(bytes) + "\""; }

// "X-wing (1)", or just "(25)" for a value the list has no entry for.
template <typename List> std::string Named(const List& list, long long value)
{
    const std::string name = NameAt(list, value);
    return name.empty() ? "(" + std::to_string(value) + ")" : name + " (" + std::to_string(value) + ")";
}

// A flight-group index field: none, or the group's chooser entry. Outside a mission (a
// library entry) the index names no group that is there.
std::string FGReference(const std::vector<std::string>* missionFGNames, std::int16_t index)
{
    // Any negative index counts as none, not just -1.
    if (index < 0)
        return "none";
    std::string number = "#" + std::to_string(index);
    if (!missionFGNames)
        return number;
    // The list has one entry ahead of the groups, so group 0 is found at entry 1. An index past
    // the end gives an empty name and reads, for example, "#40 (not in this mission)".
    const std::string name = NameAt(*missionFGNames, static_cast<long long>(index) + 1);
    return number + (name.empty() ? " (not in this mission)" : " " + Shown(name));
}

std::string DelayShown(std::int16_t code)
{
    const DelayTime time = ArrDelayText(code);
    std::ostringstream text;
    // The width holds for one output only and so stands right before the seconds: 1 minute 5
    // seconds gives "1:05". The zero fill would persist, but it stays inside this local stream.
    text << time.Minutes << ':' << std::setw(2) << std::setfill('0') << time.Seconds;
    return text.str();
}

// Any nonzero value means hyperspace.
std::string HyperOrMother(std::int16_t hyperspace) { return hyperspace ? "hyperspace" : "mothership"; }

void WriteHeader(std::ostream& out, const std::string& fileName, const MissionModel& model)
{
    const MissionHeader& header = model.Header;
    // Location 1 has its own text for end event 1, so that pair is caught before the general list.
    // The "(1)" is added by hand to match the form Named gives.
    const std::string endEvent = header.Location == 1 && header.EndEvent == 1 ? std::string(DeathStarEndEvent1) + " (1)"
                                                                              : Named(EndEventNames, header.EndEvent);
    // The path is the user's own argument, already in the terminal's encoding.
    out << "Mission " << fileName << '\n'
        << "  Time limit:     " << header.TimeLimit << " min\n"
        << "  Location:       " << Named(LocationNames, header.Location) << '\n'
        << "  End event:      " << endEvent << '\n'
        << "  End message 1:  " << Quoted(header.EndMessage1.text()) << '\n'
        << "  End message 2:  " << Quoted(header.EndMessage2.text()) << '\n'
        << "  End message 3:  " << Quoted(header.EndMessage3.text()) << '\n'
        << "  Format code:    " << header.FormatCode << ", reserved word " << header.Reserved6 << '\n'
        << "  Counts:         " << model.MissionFGs.size() << " flight groups, " << model.MissionObjects.size()
        << " objects, " << TotalCraft(model) << " craft (" << CraftAtStart(model) << " at 30 sec)\n";
}

void WriteWaypoints(std::ostream& out, const FlightGroup& fg)
{
    bool any = false;
    // Slots that are not enabled are skipped, though they may still hold coordinates; the JSON
    // output shows those.
    for (int slot = 0; slot < WaypointSlots; ++slot) {
        if (fg.WPEnabled[slot] == 0)
            continue;
        // The heading waits for the first enabled slot, so a group without one gets only the line
        // after the loop.
        if (!any)
            out << "      Waypoints (km):\n";
        any = true;
        // Left alignment persists on the stream, so it is set back to right before the
        // coordinates. The width does not persist and is repeated for each column.
        out << "        " << std::left << std::setw(9) << NameAt(WPSlotNames, slot) << std::right;
        for (int axis = 0; axis < 3; ++axis)
            out << std::setw(9) << CoordText(fg.WP[axis][slot]);
        out << '\n';
    }
    if (!any)
        out << "      Waypoints: none enabled\n";
}

} // namespace

// Pass null for missionFGNames outside a mission; references then show the number alone. Waypoints
// are left to WriteFG, so library entries print without them.
void WriteFGSummary(std::ostream& out, std::size_t index, const FlightGroup& fg, const NameLists& names,
                    const std::vector<std::string>* missionFGNames)
{
    // Binds the name list once, so that targets, arrival group and mothership are all resolved
    // alike.
    const auto reference = [missionFGNames](std::int16_t fgIndex) { return FGReference(missionFGNames, fgIndex); };
    out << "  [" << index << "] " << Shown(FGRowText(fg, names.ShortNames)) << '\n'
        << "      Craft " << Named(names.ShipNames, fg.ShipType) << ", IFF " << Named(IFFNames, fg.IFF) << ", status "
        << Named(StatusNames, fg.Status) << ", AI " << Named(AINames, fg.AI) << ", colour "
        << Named(ColorNames, fg.Color) << '\n'
        << "      " << fg.FGSize << " craft in " << fg.Waves + 1 << " wave(s), formation "
        << Named(FGFormations, fg.Formation) << ", player position " << fg.PlrPos << '\n'
        << "      Cargo " << Quoted(fg.Cargo.text()) << ", special cargo " << Quoted(fg.SpecCargo.text())
        << " on craft " << fg.SpecShip << '\n'
        << "      Order " << Named(OrderNames, fg.Order) << ", throttle " << Named(ThrottleNames, fg.Throttle)
        << ", objective " << Named(Objectives, fg.WinCond) << '\n'
        << "      Targets " << reference(fg.Target1) << " and " << reference(fg.Target2) << '\n'
        << "      Arrives " << DelayShown(fg.ArrDelay) << " after " << reference(fg.ArrIndex) << ' '
        << Named(ArrCondNames, fg.ArrCond) << ", by " << HyperOrMother(fg.ArrHyp) << "; departs by "
        << HyperOrMother(fg.DepHyp) << "; mothership " << reference(fg.Mother) << '\n'
        << "      Reserved word " << fg.Reserved8C << '\n';
}

namespace {

// FGNames is handed over separately from the other names because only a mission has groups that an
// index can refer to.
void WriteFG(std::ostream& out, std::size_t index, const FlightGroup& fg, const MissionModel& model)
{
    WriteFGSummary(out, index, fg, model.Names, &model.Names.FGNames);
    WriteWaypoints(out, fg);
}

// The index in brackets counts from 0, as it does for flight groups, and is the position in the
// model's list.
void WriteObject(std::ostream& out, std::size_t index, const MissionObject& object)
{
    out << "  [" << index << "] " << Shown(ObjectRowText(object)) << '\n'
        << "      At " << CoordText(object.X) << ", " << CoordText(object.Y) << ", " << CoordText(object.Z)
        << " km, IFF " << Named(IFFNames, object.IFF) << ", formation " << Named(ObjectFormations(), object.Formation)
        << ", objective " << Named(ObjectObjectives, object.WinCond) << '\n'
        << "      Words " << object.Word64 << ' ' << object.Word66 << ' ' << object.Word68 << '\n';
}

} // namespace

// Runs no check itself: problems must already hold the messages, and an empty list prints as
// "Seems Ok."
void WriteMissionSummary(std::ostream& out, const std::string& fileName, const MissionModel& model,
                         const std::vector<std::string>& problems)
{
    WriteHeader(out, fileName, model);
    out << "\nFlight groups (" << model.MissionFGs.size() << ")\n";
    for (std::size_t i = 0; i < model.MissionFGs.size(); ++i)
        WriteFG(out, i, model.MissionFGs[i], model);
    out << "\nObjects (" << model.MissionObjects.size() << ")\n";
    for (std::size_t i = 0; i < model.MissionObjects.size(); ++i)
        WriteObject(out, i, model.MissionObjects[i]);
    out << "\nCheck\n";
    if (problems.empty())
        out << "  Seems Ok.\n";
    for (const std::string& problem : problems)
        out << "  " << problem << '\n';
}

} // namespace norvik
