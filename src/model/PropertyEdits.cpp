/*
 * Turns a change in a property control into one undoable write on the mission: into the selected
 * rows of the active list, the current flight group or the header. The edit functions check their
 * input, choose a label and merge key, and mostly pass a small writer to EditFGs, EditObjects or
 * EditHeader, which wrap it in a JoinedGesture. Choice controls go through two tables that tie a
 * control to a record field and an offset, and the same tables serve to read back the item to
 * show. A false result means nothing was written.
 */
#include "model/PropertyEdits.h"

#include "model/ArrivalDelay.h"
#include "model/Coordinates.h"
#include "model/MissionDocument.h"
#include "model/MissionModel.h"
#include "model/NameTables.h"
#include "model/RowIndex.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <variant>

namespace norvik {

namespace {

// The limits passed to assign: 15 for a flight group's name and both cargo texts, 49 for an
// object's name.
constexpr std::size_t FGTextChars = 15;
constexpr std::size_t ObjectNameChars = 49;

// An edit's undo step: the name it is offered under and the key that joins a run of
// typing in one control into one step (none for a choice, which is one step each).
struct Edit {
    const char* Label;
    std::string MergeKey;
};

// One gesture of the document: writes into every selected row of the active list that
// names an item. An open gesture (a drag) takes the writes in as its own.
template <typename Change, typename Write>
bool EditRows(MissionDocument& document, const RowSelection& rows, std::size_t count, Change change, const Edit& edit,
              Write write)
{
    // The selection may hold rows outside the list. They are skipped, and when no row is valid the
    // function returns before a step is opened, so no empty step arises.
    const auto names = [count](int row) { return ValidRow(row, count); };
    if (!document.Model().ControlsLive || std::none_of(rows.begin(), rows.end(), names))
        return false;
    // One step spans the loop, so the whole selection is undone together. Records are fetched
    // through change (ChangeFG or ChangeObject) and not from the model directly; Commit follows
    // the last write.
    JoinedGesture step(document, edit.Label, edit.MergeKey);
    for (const int row : rows)
        if (names(row))
            write((document.*change)(static_cast<std::size_t>(row)));
    step.Commit();
    return true;
}

// Refuses while the object list is active, even if flight groups are still selected. EditObjects
// is the mirror image, so in either mode just one of the two can write.
template <typename Write> bool EditFGs(MissionDocument& document, const Edit& edit, Write write)
{
    MissionModel& model = document.CommandModel();
    return model.FGMode &&
           EditRows(document, model.SelectedFGs, model.MissionFGs.size(), &MissionDocument::ChangeFG, edit, write);
}

template <typename Write> bool EditObjects(MissionDocument& document, const Edit& edit, Write write)
{
    MissionModel& model = document.CommandModel();
    return !model.FGMode && EditRows(document, model.SelectedObjects, model.MissionObjects.size(),
                                     &MissionDocument::ChangeObject, edit, write);
}

// A choice's field, what the item index is offset by (the flight-group choosers show
// "----" first, so item 0 stores -1) and the step's name.
template <typename Key, typename Record> struct ChoiceField {
    Key Choice;
    // The records mix signed and unsigned 16-bit fields; the variant lets one table hold pointers
    // to both.
    std::variant<std::uint16_t Record::*, std::int16_t Record::*> Field;
    int Offset;
    const char* Label;
};

// With this offset item 3 stores 2, the position of the flight group shown third after "----".
constexpr int AfterNone = -1;

const ChoiceField<FGChoice, FlightGroup> kFGChoices[] = {
    {FGChoice::ShipType, &FlightGroup::ShipType, 0, "Change Ship Type"},
    {FGChoice::IFF, &FlightGroup::IFF, 0, "Change IFF"},
    {FGChoice::Status, &FlightGroup::Status, 0, "Change Status"},
    {FGChoice::AI, &FlightGroup::AI, 0, "Change A.I."},
    {FGChoice::Color, &FlightGroup::Color, 0, "Change Color"},
    {FGChoice::Formation, &FlightGroup::Formation, 0, "Change Formation"},
    {FGChoice::Order, &FlightGroup::Order, 0, "Change Order"},
    {FGChoice::Throttle, &FlightGroup::Throttle, 0, "Change Throttle"},
    {FGChoice::Target1, &FlightGroup::Target1, AfterNone, "Change Primary Target"},
    {FGChoice::Target2, &FlightGroup::Target2, AfterNone, "Change Secondary Target"},
    {FGChoice::Mother, &FlightGroup::Mother, AfterNone, "Change Mothership"},
    {FGChoice::ArrIndex, &FlightGroup::ArrIndex, AfterNone, "Change Arrival Flight Group"},
    {FGChoice::ArrCond, &FlightGroup::ArrCond, 0, "Change Arrival Condition"},
    {FGChoice::WinCond, &FlightGroup::WinCond, 0, "Change Objective"},
};

// Object types start at 18, so item 5 of the type chooser stores 23, and reading 23 gives item 5
// again.
const ChoiceField<ObjectChoice, MissionObject> kObjectChoices[] = {
    {ObjectChoice::ShipType, &MissionObject::ShipType, FirstObjectType, "Change Object Type"},
    {ObjectChoice::IFF, &MissionObject::IFF, 0, "Change IFF"},
    {ObjectChoice::Formation, &MissionObject::Formation, 0, "Change Formation"},
    {ObjectChoice::WinCond, &MissionObject::WinCond, 0, "Change Objective"},
};

template <typename Key, typename Record, std::size_t N>
const ChoiceField<Key, Record>& FieldOf(const ChoiceField<Key, Record> (&table)[N], Key choice)
{
    // The result is used without a test for the end of the table, so a new choice needs its entry
    // before it is passed in here.
    return *std::find_if(std::begin(table), std::end(table),
                         [&](const ChoiceField<Key, Record>& entry) { return entry.Choice == choice; });
}

template <typename Key, typename Record>
void WriteChoice(Record& record, const ChoiceField<Key, Record>& choice, int itemIndex)
{
    // The lambda is compiled for both pointer types. Field becomes the type of the member held, so
    // the int sum is narrowed to exactly what that member stores.
    std::visit(
        [&](auto member) {
            using Field = std::remove_reference_t<decltype(record.*member)>;
            record.*member = static_cast<Field>(itemIndex + choice.Offset);
        },
        choice.Field);
}

template <typename Key, typename Record> int ReadChoice(const Record& record, const ChoiceField<Key, Record>& choice)
{
    // Undoes the offset: a stored 4 under AfterNone is item 5. A stored value below the offset
    // gives a negative item, such as -8 for an object type of 10, so the result need not be a
    // valid list position.
    return std::visit([&](auto member) { return static_cast<int>(record.*member) - choice.Offset; }, choice.Field);
}

std::string NoObjectiveFormationsMessage()
{
    std::string message = "An object without an objective can only have the formation ";
    const std::vector<std::string>& names = ObjectFormations();
    // Nothing goes before the first name, " or " before the last and a comma before those between,
    // so three names would read "A", "B" or "C".
    for (std::size_t i = 0; i < ObjectiveFormationOffset; ++i)
        message += (i == 0 ? "" : i + 1 == ObjectiveFormationOffset ? " or " : ", ") + ("\"" + names[i] + "\"");
    return message + ".";
}

} // namespace

bool EditFGChoice(MissionDocument& document, FGChoice choice, int itemIndex)
{
    // Without this test an index of -1 would be stored as -2 in a field with the AfterNone offset.
    if (itemIndex < 0)
        return false;
    const auto& field = FieldOf(kFGChoices, choice);
    return EditFGs(document, {field.Label, {}}, [&](FlightGroup& fg) { WriteChoice(fg, field, itemIndex); });
}

std::optional<std::string> ObjectChoiceRefusal(const MissionModel& model, ObjectChoice choice, int itemIndex)
{
    // The rule ties the formation to the objective, so the other choices cannot break it.
    if (choice != ObjectChoice::Formation && choice != ObjectChoice::WinCond)
        return std::nullopt;
    // Each valid selected object is tested before anything is written. One misfit refuses the
    // whole edit, so a selection is not left half changed.
    for (const int row : model.SelectedObjects) {
        const MissionObject* selected = RowAt(model.MissionObjects, row);
        if (!selected)
            continue;
        // The choice is tried on a copy, which pairs the new value with the object's present value
        // of the other field.
        MissionObject object = *selected;
        WriteChoice(object, FieldOf(kObjectChoices, choice), itemIndex);
        if (!FormationFitsObjective(object.Formation, object.WinCond))
            return NoObjectiveFormationsMessage();
    }
    return std::nullopt;
}

int FGChoiceItem(const FlightGroup& fg, FGChoice choice) { return ReadChoice(fg, FieldOf(kFGChoices, choice)); }

int ObjectChoiceItem(const MissionObject& object, ObjectChoice choice)
{
    // The formation shown comes from ShownObjectFormation and not from the plain field, although
    // EditObjectChoice stores the item index as it is.
    if (choice == ObjectChoice::Formation)
        return ShownObjectFormation(object.Formation);
    return ReadChoice(object, FieldOf(kObjectChoices, choice));
}

bool EditObjectChoice(MissionDocument& document, ObjectChoice choice, int itemIndex)
{
    // The refusal is checked here too, so a caller that did not ask for the message first gets
    // false and the mission stays as it was.
    if (itemIndex < 0 || ObjectChoiceRefusal(document.Model(), choice, itemIndex))
        return false;
    const auto& field = FieldOf(kObjectChoices, choice);
    return EditObjects(document, {field.Label, {}},
                       [&](MissionObject& object) { WriteChoice(object, field, itemIndex); });
}

bool EditName(MissionDocument& document, std::string_view text)
{
    const Edit edit{"Change Name", "Name"};
    // One name box serves both lists; the mode decides which record is written and which length
    // limit holds.
    if (!document.Model().FGMode)
        return EditObjects(document, edit, [&](MissionObject& object) { object.Name.assign(text, ObjectNameChars); });
    return EditFGs(document, edit, [&](FlightGroup& fg) { fg.Name.assign(text, FGTextChars); });
}

bool EditCargo(MissionDocument& document, std::string_view text)
{
    return EditFGs(document, {"Change Cargo", "Cargo"}, [&](FlightGroup& fg) { fg.Cargo.assign(text, FGTextChars); });
}

bool EditSpecialCargo(MissionDocument& document, std::string_view text)
{
    return EditFGs(document, {"Change Special Cargo", "SpecialCargo"},
                   [&](FlightGroup& fg) { fg.SpecCargo.assign(text, FGTextChars); });
}

// The field holds one less than the count shown: 3 waves are stored as 2, and WaveCount adds the 1
// back. waveCount must be at least 1, since 0 would wrap to 65535.
bool EditWaves(MissionDocument& document, int waveCount)
{
    return EditFGs(document, {"Change Waves", "Waves"},
                   [&](FlightGroup& fg) { fg.Waves = static_cast<std::uint16_t>(waveCount - 1); });
}

bool EditSize(MissionDocument& document, int size)
{
    // Unlike waves and the special craft's number, the size is stored as given. For a flight group
    // it goes through SetFGSize, not straight into the field.
    const auto value = static_cast<std::uint16_t>(size);
    if (!document.Model().FGMode)
        return EditObjects(document, {"Change Number of Objects", "Size"},
                           [&](MissionObject& object) { object.FGSize = value; });
    return EditFGs(document, {"Change Size", "Size"}, [&](FlightGroup& fg) { SetFGSize(fg, value); });
}

// SpecShip counts from 0, so in a group of 3 the values 0 to 2 name a craft and 3 or more name
// none.
bool SpecialCraftInGroup(const FlightGroup& fg) { return fg.SpecShip < fg.FGSize; }

// shipNumber counts from 1. In a group of 3, number 4 is stored as 3, which SpecialCraftInGroup
// takes as no craft of the group.
bool EditSpecialShip(MissionDocument& document, int shipNumber)
{
    return EditFGs(document, {"Change Special Craft", "SpecialShip"},
                   [&](FlightGroup& fg) { fg.SpecShip = static_cast<std::uint16_t>(shipNumber - 1); });
}

int SpecialShipNumber(const FlightGroup& fg) { return fg.SpecShip + 1; }

int WaveCount(const FlightGroup& fg) { return fg.Waves + 1; }

bool EditArrivalDelay(MissionDocument& document, int minutes, int seconds)
{
    // Minutes and seconds make one code, worked out once and given to all selected groups; both
    // share one merge key.
    const std::int16_t code = ArrDelayCode(minutes, seconds);
    return EditFGs(document, {"Change Arrival Delay", "ArrivalDelay"}, [&](FlightGroup& fg) { fg.ArrDelay = code; });
}

bool EditHyperspace(MissionDocument& document, bool arrival, bool checked)
{
    const Edit edit{arrival ? "Change Arrival by Hyperspace" : "Change Departure by Hyperspace", {}};
    // The conditional yields the field itself, not a copy, so the assignment lands in ArrHyp or
    // DepHyp.
    return EditFGs(document, edit, [&](FlightGroup& fg) { (arrival ? fg.ArrHyp : fg.DepHyp) = checked ? 1 : 0; });
}

bool EditPlayerPosition(MissionDocument& document, int position)
{
    MissionModel& model = document.CommandModel();
    // Only the current flight group is written, whatever else is selected. The edit therefore
    // bypasses EditFGs and makes the mode, ControlsLive and row checks itself.
    if (!model.FGMode || !model.ControlsLive || !ValidRow(model.CurrentFG, model.MissionFGs))
        return false;
    JoinedGesture step(document, "Change Player Position", "PlayerPosition");
    document.ChangeFG(static_cast<std::size_t>(model.CurrentFG)).PlrPos = static_cast<std::uint16_t>(position);
    step.Commit();
    return true;
}

bool EditCoordinate(MissionDocument& document, int slot, int axis, std::string_view text)
{
    if (slot < 0 || slot >= WaypointSlots || axis < 0 || axis > 2)
        return false;
    // Text that gives no coordinate ends here, before a step is opened, so the stored value stays.
    const std::optional<std::int16_t> units = CoordValue(text);
    if (!units)
        return false;
    // The key names the box: typing in slot 2, axis 1 has the key "Cell 2 1" and does not join
    // with typing in a neighbouring box.
    const std::string cell = "Cell " + std::to_string(slot) + " " + std::to_string(axis);
    if (!document.Model().FGMode) {
        // An object has a single position, so only slot 0 is accepted; axes 0, 1 and 2 are X, Y
        // and Z.
        std::int16_t MissionObject::*const coordinates[] = {&MissionObject::X, &MissionObject::Y, &MissionObject::Z};
        return slot == 0 && EditObjects(document, {"Change Position", cell},
                                        [&](MissionObject& object) { object.*coordinates[axis] = *units; });
    }
    return EditFGs(document, {"Change Waypoint", cell}, [&](FlightGroup& fg) {
        // WP is indexed by axis first and slot second, the reverse of this function's parameters.
        fg.WP[static_cast<std::size_t>(axis)][static_cast<std::size_t>(slot)] = *units;
    });
}

bool EditEnabledSlots(MissionDocument& document, const std::array<bool, WaypointSlots>& enabled)
{
    // The full set of slots is written, not just the one toggled, so all selected groups end up
    // with the same waypoints in use.
    return EditFGs(document, {"Change Waypoints in Use", {}}, [&](FlightGroup& fg) {
        for (std::size_t slot = 0; slot < enabled.size(); ++slot)
            fg.WPEnabled[slot] = enabled[slot] ? 1 : 0;
    });
}

namespace {

// One step on the header; a run of typing in one box is one step.
template <typename Write> bool EditHeader(MissionDocument& document, const Edit& edit, Write write)
{
    // The header belongs to no list, so neither mode nor selection matters here.
    JoinedGesture step(document, edit.Label, edit.MergeKey);
    write(document.ChangeHeader());
    step.Commit();
    return true;
}

} // namespace

bool EditEndMessage(MissionDocument& document, int line, std::string_view text)
{
    FixedText<64> MissionHeader::*const messages[] = {&MissionHeader::EndMessage1, &MissionHeader::EndMessage2,
                                                      &MissionHeader::EndMessage3};
    if (line < 0 || line > 2)
        return false;
    return EditHeader(document, {"Change Completion Message", "Line" + std::to_string(line + 1)},
                      [&](MissionHeader& header) { (header.*messages[line]).assign(text); });
}

bool EditTimeLimit(MissionDocument& document, int minutes)
{
    return EditHeader(document, {"Change Time Limit", "TimeLimit"},
                      [&](MissionHeader& header) { header.TimeLimit = static_cast<std::int16_t>(minutes); });
}

bool EditLocation(MissionDocument& document, int location)
{
    // Only the location is written. The stored end event keeps its number, though EndEventName may
    // give it another name at the new location.
    return EditHeader(document, {"Change Location", {}},
                      [&](MissionHeader& header) { header.Location = static_cast<std::int16_t>(location); });
}

bool EditEndEvent(MissionDocument& document, int endEvent)
{
    // The number is stored without a check against the event list; EndEventName gives an empty
    // text for one outside it.
    return EditHeader(document, {"Change End Event", {}},
                      [&](MissionHeader& header) { header.EndEvent = static_cast<std::int16_t>(endEvent); });
}

} // namespace norvik
