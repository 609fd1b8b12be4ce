/*
 * Turns values from the property controls into writes on the selected mission items. An edit wraps
 * its write in a lambda and hands it to EditFGs or EditObjects, which test the mode and pass the
 * matching list and change flag to EditSelected. That one tests ControlsLive, skips rows outside
 * the list and raises the flag. Drop-down choices find their field through a table instead of a
 * lambda each. The name list is rebuilt after a write to a flight group's ship type, name or
 * player position, so the rebuild reads the new values.
 */
#include "mainwin/PropertyEdits.h"

#include "model/ArrivalDelay.h"
#include "model/Coordinates.h"
#include "model/MissionModel.h"
#include "model/NameTables.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <variant>

namespace norvik {

namespace {

constexpr std::size_t FGTextChars = 15;
constexpr std::size_t ObjectNameChars = 49;

// Writes into every selected item that exists and raises the item kind's change flag.
template <typename Item, typename Write>
bool EditSelected(const MissionModel& model, std::vector<Item>& items, bool& changed, const RowSelection& rows,
                  Write write)
{
    // Tested before the first write, so a call made while the controls are not live leaves both
    // items and flag alone.
    if (!model.ControlsLive)
        return false;
    bool written = false;
    for (const int row : rows) {
        if (row < 0 || static_cast<std::size_t>(row) >= items.size())
            continue;
        write(items[static_cast<std::size_t>(row)]);
        written = true;
    }
    // The flag is only ever raised here, never cleared, so an edit that reaches no row keeps an
    // earlier change marked. It goes up even when the new value equals the old one.
    if (written)
        changed = true;
    return written;
}

// The selected rows are rows of the active list: flight groups only in flight-group mode.
template <typename Write>
bool EditFGs(MissionModel& model, const RowSelection& rows, Write write)
{
    // The mode test comes first and short-circuits: in object mode the same row numbers index
    // MissionObjects, and using them here would overwrite unrelated flight groups.
    return model.FGMode && EditSelected(model, model.MissionFGs, model.FGChanged, rows, write);
}

template <typename Write>
bool EditObjects(MissionModel& model, const RowSelection& rows, Write write)
{
    return !model.FGMode && EditSelected(model, model.MissionObjects, model.ObjectChanged, rows, write);
}

// A choice's field and what the item index is offset by: the flight-group choosers show
// "----" first, so item 0 stores -1.
template <typename Key, typename Record>
struct ChoiceField {
    Key Choice;
    // Holds a member pointer of either signedness, so one table can list both kinds of field and
    // WriteChoice converts to the right one.
    std::variant<std::uint16_t Record::*, std::int16_t Record::*> Field;
    int Offset;
};

constexpr int AfterNone = -1;

// Joins the first ObjectiveFormationOffset names, with commas between them and "or" before the
// last. With an offset of 4 the separators are none, comma, comma, "or".
std::string NoObjectiveFormationsMessage()
{
    std::string message = "An object without an objective can only have the formation ";
    const std::vector<std::string>& names = ObjectFormations();
    for (std::size_t i = 0; i < ObjectiveFormationOffset; ++i)
        message += (i == 0 ? "" : i + 1 == ObjectiveFormationOffset ? " or " : ", ") + ("\"" + names[i] + "\"");
    return message + ".";
}

const ChoiceField<FGChoice, FGObject> kFGChoices[] = {
    {FGChoice::ShipType, &FGObject::ShipType, 0},
    {FGChoice::IFF, &FGObject::IFF, 0},
    {FGChoice::Status, &FGObject::Status, 0},
    {FGChoice::AI, &FGObject::AI, 0},
    {FGChoice::Color, &FGObject::Color, 0},
    {FGChoice::Formation, &FGObject::Formation, 0},
    {FGChoice::Order, &FGObject::Order, 0},
    {FGChoice::Throttle, &FGObject::Throttle, 0},
    {FGChoice::Target1, &FGObject::Target1, AfterNone},
    {FGChoice::Target2, &FGObject::Target2, AfterNone},
    {FGChoice::Mother, &FGObject::Mother, AfterNone},
    {FGChoice::ArrIndex, &FGObject::ArrIndex, AfterNone},
    {FGChoice::ArrCond, &FGObject::ArrCond, 0},
    {FGChoice::WinCond, &FGObject::WinCond, 0},
};

// The ship type list starts at FirstObjectType, so item 0 stores that type and item 2 stores the
// type two above it.
const ChoiceField<ObjectChoice, ObObject> kObjectChoices[] = {
    {ObjectChoice::ShipType, &ObObject::ShipType, FirstObjectType},
    {ObjectChoice::IFF, &ObObject::IFF, 0},
    {ObjectChoice::Formation, &ObObject::Formation, 0},
    {ObjectChoice::WinCond, &ObObject::WinCond, 0},
};

template <typename Key, typename Record, std::size_t N>
const ChoiceField<Key, Record>& FieldOf(const ChoiceField<Key, Record> (&table)[N], Key choice)
{
    // The result is dereferenced with no test for the end, so each enumerator must have a row in
    // its table. A new FGChoice or ObjectChoice value needs its row added along with it.
    return *std::find_if(std::begin(table), std::end(table),
                         [&](const ChoiceField<Key, Record>& entry) { return entry.Choice == choice; });
}

template <typename Key, typename Record>
void WriteChoice(Record& record, const ChoiceField<Key, Record>& choice, int itemIndex)
{
    // The visit recovers the member's real type, and the sum is cast to that type. With offset -1,
    // item 3 stores 2, the zero-based row of the third flight group after "----".
    std::visit(
        [&](auto member) {
            using Field = std::remove_reference_t<decltype(record.*member)>;
            record.*member = static_cast<Field>(itemIndex + choice.Offset);
        },
        choice.Field);
}

} // namespace

bool EditFGChoice(MissionModel& model, const RowSelection& rows, FGChoice choice, int itemIndex)
{
    // A negative index means nothing is chosen; without this test, -1 plus the offset would be
    // stored as a value.
    if (itemIndex < 0)
        return false;
    const auto& field = FieldOf(kFGChoices, choice);
    const bool written = EditFGs(model, rows, [&](FGObject& fg) { WriteChoice(fg, field, itemIndex); });
    if (written && choice == FGChoice::ShipType)
        RebuildFGNames(model);
    return written;
}

std::optional<std::string> ObjectChoiceRefusal(const MissionModel& model, const RowSelection& rows,
                                               ObjectChoice choice, int itemIndex)
{
    // Formation and WinCond are the two fields the fit test reads, so the other choices cannot
    // cause a refusal.
    if (choice != ObjectChoice::Formation && choice != ObjectChoice::WinCond)
        return std::nullopt;
    for (const int row : rows) {
        if (row < 0 || static_cast<std::size_t>(row) >= model.MissionObjects.size())
            continue;
        // The choice is tried on a copy, which pairs the new value of one field with the stored
        // value of the other and leaves the model untouched. One object that does not fit refuses
        // the choice for the whole selection.
        ObObject object = model.MissionObjects[static_cast<std::size_t>(row)];
        WriteChoice(object, FieldOf(kObjectChoices, choice), itemIndex);
        if (!FormationFitsObjective(object.Formation, object.WinCond))
            return NoObjectiveFormationsMessage();
    }
    return std::nullopt;
}

bool EditObjectChoice(MissionModel& model, const RowSelection& rows, ObjectChoice choice, int itemIndex)
{
    // The index is tested first so that the refusal check never tries a negative item. The check
    // covers the selection before any write, so a refused choice cannot leave some objects changed
    // and others not.
    if (itemIndex < 0 || ObjectChoiceRefusal(model, rows, choice, itemIndex))
        return false;
    const auto& field = FieldOf(kObjectChoices, choice);
    return EditObjects(model, rows, [&](ObObject& object) { WriteChoice(object, field, itemIndex); });
}

bool EditName(MissionModel& model, const RowSelection& rows, std::string_view text)
{
    if (!model.FGMode)
        return EditObjects(model, rows, [&](ObObject& object) { object.Name.assign(text, ObjectNameChars); });
    // Flight-group names feed the rebuilt name list, while the object branch above returns without
    // a rebuild.
    const bool written = EditFGs(model, rows, [&](FGObject& fg) { fg.Name.assign(text, FGTextChars); });
    if (written)
        RebuildFGNames(model);
    return written;
}

bool EditCargo(MissionModel& model, const RowSelection& rows, std::string_view text)
{
    return EditFGs(model, rows, [&](FGObject& fg) { fg.Cargo.assign(text, FGTextChars); });
}

bool EditSpecialCargo(MissionModel& model, const RowSelection& rows, std::string_view text)
{
    return EditFGs(model, rows, [&](FGObject& fg) { fg.SpecCargo.assign(text, FGTextChars); });
}

bool EditWaves(MissionModel& model, const RowSelection& rows, int waveCount)
{
    // The field holds one less than the number shown: 1 wave stores 0 and 4 waves store 3. Callers
    // pass at least 1.
    return EditFGs(model, rows, [&](FGObject& fg) { fg.Waves = static_cast<std::uint16_t>(waveCount - 1); });
}

bool EditSize(MissionModel& model, const RowSelection& rows, int size)
{
    const auto value = static_cast<std::uint16_t>(size);
    if (!model.FGMode)
        return EditObjects(model, rows, [&](ObObject& object) { object.FGSize = value; });
    // Flight groups go through SetFGSize rather than a plain assignment, because the special craft
    // depends on the size too.
    return EditFGs(model, rows, [&](FGObject& fg) { SetFGSize(fg, value); });
}

bool SpecialCraftInGroup(const FGObject& fg)
{
    // SpecShip counts from 0, so in a group of 3 the values 0 to 2 are inside and 3 already means
    // no special craft.
    return fg.SpecShip < fg.FGSize;
}

bool EditSpecialShip(MissionModel& model, const RowSelection& rows, int shipNumber)
{
    // Converts the 1-based number to the zero-based one that SpecialCraftInGroup compares with the
    // size: ship 1 stores 0.
    return EditFGs(model, rows, [&](FGObject& fg) { fg.SpecShip = static_cast<std::uint16_t>(shipNumber - 1); });
}

bool EditArrivalDelay(MissionModel& model, const RowSelection& rows, int minutes, int seconds)
{
    const std::int16_t code = ArrDelayCode(minutes, seconds);
    return EditFGs(model, rows, [&](FGObject& fg) { fg.ArrDelay = code; });
}

bool EditHyperspace(MissionModel& model, const RowSelection& rows, bool arrival, bool checked)
{
    // The conditional yields the chosen field itself, not a copy, so the assignment lands in it.
    // That needs both fields to have the same type.
    return EditFGs(model, rows, [&](FGObject& fg) { (arrival ? fg.ArrHyp : fg.DepHyp) = checked ? 1 : 0; });
}

bool EditPlayerPosition(MissionModel& model, int position)
{
    // A one-row selection made from CurrentFG replaces the list's selection, yet still passes the
    // mode, ControlsLive and range tests.
    const bool written = EditFGs(model, {model.CurrentFG},
                                 [&](FGObject& fg) { fg.PlrPos = static_cast<std::uint16_t>(position); });
    if (written)
        RebuildFGNames(model);
    return written;
}

bool EditCoordinate(MissionModel& model, const RowSelection& rows, int slot, int axis, std::string_view text)
{
    // Slot and axis index arrays further down without another test, so bad ones are turned away
    // before the text is parsed.
    if (slot < 0 || slot >= WaypointSlots || axis < 0 || axis > 2)
        return false;
    const std::optional<std::int16_t> units = CoordValue(text);
    if (!units)
        return false;
    if (!model.FGMode) {
        std::int16_t ObObject::*const coordinates[] = {&ObObject::X, &ObObject::Y, &ObObject::Z};
        // An object has a single position, so slots above 0 write nothing in object mode.
        return slot == 0 && EditObjects(model, rows, [&](ObObject& object) { object.*coordinates[axis] = *units; });
    }
    return EditFGs(model, rows, [&](FGObject& fg) {
        // The axis is the outer index and the slot the inner one, the reverse of the grid's row
        // and column order.
        fg.WP[static_cast<std::size_t>(axis)][static_cast<std::size_t>(slot)] = *units;
    });
}

bool EditEnabledSlots(MissionModel& model, const RowSelection& rows, const std::array<bool, WaypointSlots>& enabled)
{
    return EditFGs(model, rows, [&](FGObject& fg) {
        for (std::size_t slot = 0; slot < enabled.size(); ++slot)
            fg.WPEnabled[slot] = enabled[slot] ? 1 : 0;
    });
}

} // namespace norvik
