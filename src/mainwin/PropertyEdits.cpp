#include "mainwin/PropertyEdits.h"

#include "model/ArrivalDelay.h"
#include "model/Coordinates.h"
#include "model/MissionModel.h"

#include <variant>

namespace norvik {

namespace {

constexpr std::size_t FGTextChars = 15;
constexpr std::size_t ObjectNameChars = 49;

template <typename Item, typename Write>
bool EditSelected(MissionModel& model, std::vector<Item>& items, const RowSelection& rows, Write write)
{
    if (!model.ControlsLive)
        return false;
    bool written = false;
    for (const int row : rows) {
        if (row < 0 || static_cast<std::size_t>(row) >= items.size())
            continue;
        write(items[static_cast<std::size_t>(row)]);
        written = true;
    }
    if (written)
        model.FGChanged = true;
    return written;
}

template <typename Write>
bool EditFGs(MissionModel& model, const RowSelection& rows, Write write)
{
    return EditSelected(model, model.MissionFGs, rows, write);
}

template <typename Write>
bool EditObjects(MissionModel& model, const RowSelection& rows, Write write)
{
    return EditSelected(model, model.MissionObjects, rows, write);
}

// A choice's field and what the item index is offset by: the flight-group choosers show
// "----" first, so item 0 stores -1.
template <typename Record>
struct ChoiceField {
    std::variant<std::uint16_t Record::*, std::int16_t Record::*> Field;
    int Offset;
};

const ChoiceField<FGObject> kFGChoices[] = {
    {&FGObject::ShipType, 0}, {&FGObject::IFF, 0},      {&FGObject::Status, 0},   {&FGObject::AI, 0},
    {&FGObject::Color, 0},    {&FGObject::Formation, 0}, {&FGObject::Order, 0},   {&FGObject::Throttle, 0},
    {&FGObject::Target1, -1}, {&FGObject::Target2, -1},  {&FGObject::Mother, -1}, {&FGObject::ArrIndex, -1},
    {&FGObject::ArrCond, 0},  {&FGObject::WinCond, 0},
};

const ChoiceField<ObObject> kObjectChoices[] = {
    {&ObObject::ShipType, FirstObjectType}, {&ObObject::IFF, 0}, {&ObObject::Formation, 0}, {&ObObject::WinCond, 0},
};

template <typename Record>
void WriteChoice(Record& record, const ChoiceField<Record>& choice, int itemIndex)
{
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
    if (itemIndex < 0)
        return false;
    const ChoiceField<FGObject>& field = kFGChoices[static_cast<int>(choice)];
    const bool written = EditFGs(model, rows, [&](FGObject& fg) { WriteChoice(fg, field, itemIndex); });
    if (written && choice == FGChoice::ShipType)
        RebuildFGNames(model);
    return written;
}

bool EditObjectChoice(MissionModel& model, const RowSelection& rows, ObjectChoice choice, int itemIndex)
{
    if (itemIndex < 0)
        return false;
    const ChoiceField<ObObject>& field = kObjectChoices[static_cast<int>(choice)];
    return EditObjects(model, rows, [&](ObObject& object) { WriteChoice(object, field, itemIndex); });
}

bool EditName(MissionModel& model, const RowSelection& rows, std::string_view text)
{
    if (!model.FGMode)
        return EditObjects(model, rows, [&](ObObject& object) { object.Name.assign(text, ObjectNameChars); });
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
    return EditFGs(model, rows, [&](FGObject& fg) { fg.Waves = static_cast<std::uint16_t>(waveCount - 1); });
}

bool EditSize(MissionModel& model, const RowSelection& rows, int size)
{
    const auto value = static_cast<std::uint16_t>(size);
    if (!model.FGMode)
        return EditObjects(model, rows, [&](ObObject& object) { object.FGSize = value; });
    return EditFGs(model, rows, [&](FGObject& fg) { SetFGSize(fg, value); });
}

bool EditSpecialShip(MissionModel& model, const RowSelection& rows, int shipNumber)
{
    return EditFGs(model, rows, [&](FGObject& fg) { fg.SpecShip = static_cast<std::uint16_t>(shipNumber - 1); });
}

bool EditArrivalDelay(MissionModel& model, const RowSelection& rows, int minutes, int seconds)
{
    const std::int16_t code = ArrDelayCode(minutes, seconds);
    return EditFGs(model, rows, [&](FGObject& fg) { fg.ArrDelay = code; });
}

bool EditHyperspace(MissionModel& model, const RowSelection& rows, bool arrival, bool checked)
{
    return EditFGs(model, rows, [&](FGObject& fg) { (arrival ? fg.ArrHyp : fg.DepHyp) = checked ? 1 : 0; });
}

bool EditPlayerPosition(MissionModel& model, int position)
{
    const bool written = EditFGs(model, {model.CurrentFG},
                                 [&](FGObject& fg) { fg.PlrPos = static_cast<std::uint16_t>(position); });
    if (written)
        RebuildFGNames(model);
    return written;
}

bool EditCoordinate(MissionModel& model, const RowSelection& rows, int slot, int axis, std::string_view text)
{
    if (slot < 0 || slot >= WaypointSlots || axis < 0 || axis > 2)
        return false;
    const std::optional<std::int16_t> units = CoordValue(text);
    if (!units)
        return false;
    if (!model.FGMode) {
        std::int16_t ObObject::*const coordinates[] = {&ObObject::X, &ObObject::Y, &ObObject::Z};
        return slot == 0 && EditObjects(model, rows, [&](ObObject& object) { object.*coordinates[axis] = *units; });
    }
    return EditFGs(model, rows, [&](FGObject& fg) {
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
