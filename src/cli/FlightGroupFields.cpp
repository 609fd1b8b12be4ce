/*
 * Describes how a flight group is written to and read from a document, as a table of fields plus a
 * special handler for the waypoints. The waypoints exist twice in a record, as the WP and
 * WPEnabled arrays and as the packed FileWaypoints block, and here the block is the one that
 * counts. Export and import both unpack the block into the arrays first, and import packs the
 * arrays again at the end. WaypointBlock and WaypointsFromBlock must therefore stay exact inverses
 * of each other.
 */
#include "cli/FlightGroupFields.h"

#include "model/ListOperations.h"
#include "model/MissionFile.h"
#include "model/MissionModel.h"
#include "model/NameTables.h"
#include "model/WordCodec.h"

#include <array>

namespace norvik {

namespace {

// Export, import and schema all take their keys from here, so the three agree on the spelling. A
// slot name such as "WP 1" gives the key "WP1".
std::string SlotName(int slot)
{
    std::string name;
    for (const char c : WPSlotNames[static_cast<std::size_t>(slot)])
        if (c != ' ')
            name += c;
    return name;
}

// Enabled is true or false for 0 and 1, the stored word otherwise.
JsonValue EnabledOf(std::int16_t word)
{
    // A word such as 2 is written as a number, since true would come back as 1 and lose it.
    return word == 0 || word == 1 ? JsonValue::Of(word == 1) : JsonValue::Of(static_cast<long long>(word));
}

constexpr std::string_view AxisNames[] = {"X", "Y", "Z"};

// Reads one waypoint into the arrays only; the caller repacks the block. Members left out keep the
// value they had. On an error, axes read before it are already stored in fg.
std::optional<ImportError> ImportSlot(FlightGroup& fg, int slot, const JsonValue& json, const std::string& path)
{
    if (json.Type != JsonValue::Kind::Object)
        return ErrorAt(path, "is " + KindName(json.Type) + ", not an object");
    // Unknown keys are refused before anything is stored, so a misspelt axis gives an error and is
    // not taken for a missing one.
    for (const std::string& key : json.Keys)
        if (key != "Enabled" && std::find(std::begin(AxisNames), std::end(AxisNames), key) == std::end(AxisNames))
            return ErrorAt(MemberPath(path, key), "is no field of a waypoint");
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const JsonValue* value = json.Find(AxisNames[axis]);
        if (value == nullptr)
            continue;
        // The range check has to come before the cast below, which would silently wrap a number
        // too large for 16 bits.
        if (auto reason = NumberReason<std::int16_t>(*value))
            return ErrorAt(path + "." + std::string(AxisNames[axis]), *reason);
        fg.WP[axis][static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(value->Number);
    }
    if (const JsonValue* enabled = json.Find("Enabled")) {
        std::int16_t& word = fg.WPEnabled[static_cast<std::size_t>(slot)];
        if (enabled->Type == JsonValue::Kind::Bool)
            word = enabled->Boolean ? 1 : 0;
        else if (auto reason = NumberReason<std::int16_t>(*enabled))
            return ErrorAt(path + ".Enabled", "is neither true, false nor a word: " + *reason);
        else
            word = static_cast<std::int16_t>(enabled->Number);
    }
    return std::nullopt;
}

struct WaypointsField {
    template <typename Record> static void Export(const FlightGroup& fg, std::string_view name, RecordJson& out)
    {
        // Unpacking overwrites the arrays, so it is done on a copy and the caller's record stays
        // as it is.
        FlightGroup shown = fg;
        WaypointsFromBlock(shown);
        JsonValue slots = JsonValue::Object();
        for (int slot = 0; slot < WaypointSlots; ++slot) {
            JsonValue point = JsonValue::Object();
            for (std::size_t axis = 0; axis < 3; ++axis)
                point.Add(std::string(AxisNames[axis]), JsonValue::Of(static_cast<long long>(shown.WP[axis][slot])));
            point.Add("Enabled", EnabledOf(shown.WPEnabled[static_cast<std::size_t>(slot)]));
            slots.Add(SlotName(slot), std::move(point));
        }
        out.Members.Add(std::string(name), std::move(slots));
    }
    template <typename Record>
    static std::optional<ImportError> Import(FlightGroup& fg, std::string_view, const JsonValue* member,
                                             const JsonValue*, const std::string& path)
    {
        if (member == nullptr)
            return std::nullopt;
        if (member->Type != JsonValue::Kind::Object)
            return ErrorAt(path, "is " + KindName(member->Type) + ", not an object");
        // The arrays are filled from the block first, so that slots and axes the document leaves
        // out keep the block's values when it is packed again below.
        WaypointsFromBlock(fg);
        // Slots are applied in document order, so for a slot named twice the later values win.
        for (std::size_t i = 0; i < member->Keys.size(); ++i) {
            const std::string& key = member->Keys[i];
            int slot = 0;
            while (slot < WaypointSlots && SlotName(slot) != key)
                ++slot;
            if (slot == WaypointSlots)
                return ErrorAt(MemberPath(path, key), "is no waypoint (Start1, Start2, Start3, WP1, WP2, WP3, Hyp)");
            if (auto error = ImportSlot(fg, slot, member->Items[i], MemberPath(path, key)))
                return error;
        }
        // Reached only when each slot was read without error. Without this step the next export
        // would unpack the old block and the imported values would be lost.
        fg.FileWaypoints = WaypointBlock(fg);
        return std::nullopt;
    }
    template <typename Record> static JsonValue MemberSchema()
    {
        JsonValue point = JsonValue::Object();
        for (const std::string_view axis : AxisNames)
            point.Add(std::string(axis), IntegerSchemaOf<std::int16_t>());
        JsonValue enabled = JsonValue::Object();
        // The two choices mirror what ImportSlot accepts for Enabled: a boolean or a 16-bit
        // number.
        JsonValue choices = JsonValue::Array();
        JsonValue flag = JsonValue::Object();
        flag.Add("type", JsonValue::Of(std::string("boolean")));
        choices.Add(std::move(flag));
        choices.Add(IntegerSchemaOf<std::int16_t>());
        enabled.Add("anyOf", std::move(choices));
        point.Add("Enabled", std::move(enabled));
        const JsonValue pointSchema = ObjectSchema(std::move(point));
        JsonValue slots = JsonValue::Object();
        for (int slot = 0; slot < WaypointSlots; ++slot)
            slots.Add(SlotName(slot), pointSchema);
        return ObjectSchema(std::move(slots));
    }
    // Export puts the waypoints among the members only, so there is nothing to describe for the
    // carried part.
    template <typename Record> static JsonValue CarriedSchema() { return {}; }
};

using FG = FlightGroup;
using Place = Field<FG>::Place;

// Each entry joins a key to a handler type, which fixes how the value is converted; a NamedField
// also takes the list that supplies its names. The key is a separate string, so renaming a record
// member does not change the document.
const Field<FG> Fields[] = {
    MakeField<TextField<&FG::Name>, FG>("Name", Place::Both),
    MakeField<TextField<&FG::Cargo>, FG>("Cargo", Place::Both),
    MakeField<TextField<&FG::SpecCargo>, FG>("SpecCargo", Place::Both),
    MakeField<WordField<&FG::SpecShip>, FG>("SpecShip"),
    MakeField<NamedField<&FG::ShipType, CraftNames>, FG>("ShipType"),
    MakeField<NamedField<&FG::IFF, IFFNamesList>, FG>("IFF"),
    MakeField<NamedField<&FG::Status, StatusNamesList>, FG>("Status"),
    MakeField<WordField<&FG::FGSize>, FG>("FGSize"),
    MakeField<WordField<&FG::Waves>, FG>("Waves"),
    MakeField<NamedField<&FG::ArrCond, ArrivalNames>, FG>("ArrCond"),
    MakeField<WordField<&FG::ArrDelay>, FG>("ArrDelay"),
    MakeField<WordField<&FG::ArrIndex>, FG>("ArrIndex"),
    MakeField<WordField<&FG::Mother>, FG>("Mother"),
    MakeField<WordField<&FG::ArrHyp>, FG>("ArrHyp"),
    MakeField<WordField<&FG::DepHyp>, FG>("DepHyp"),
    MakeField<WaypointsField, FG>("waypoints"),
    MakeField<NamedField<&FG::Formation, FormationNames>, FG>("Formation"),
    MakeField<WordField<&FG::PlrPos>, FG>("PlrPos"),
    MakeField<NamedField<&FG::AI, AINamesList>, FG>("AI"),
    MakeField<NamedField<&FG::Order, OrderNamesList>, FG>("Order"),
    MakeField<NamedField<&FG::Throttle, ThrottleNamesList>, FG>("Throttle"),
    MakeField<NamedField<&FG::Color, ColorNamesList>, FG>("Color"),
    MakeField<CarriedWordField<&FG::Reserved8C>, FG>("Reserved8C", Place::Carried),
    MakeField<NamedField<&FG::WinCond, GoalNames>, FG>("WinCond"),
    MakeField<WordField<&FG::Target1>, FG>("Target1"),
    MakeField<WordField<&FG::Target2>, FG>("Target2"),
};

} // namespace

std::span<const Field<FlightGroup>> FlightGroupFields() { return Fields; }

// Returns a copy, so a caller may fill in its flight group without touching the shared one.
FlightGroup NewFlightGroup()
{
    // Made once: a mission model is costly to build, and an import takes one per flight group.
    static const FlightGroup made = [] {
        const MissionModel fresh;
        FlightGroup fg = NewFG(fresh);
        // The block has to match the new arrays, because import starts by unpacking it and would
        // otherwise replace the default waypoints with whatever the block held.
        fg.FileWaypoints = WaypointBlock(fg);
        return fg;
    }();
    return made;
}

// Writes all X words, then all Y, all Z and last the enabled words. With the seven slots named in
// the import error, that is 4 runs of 7 words of 2 bytes, which fills the 56 bytes.
std::array<std::uint8_t, 56> WaypointBlock(const FlightGroup& fg)
{
    std::array<std::uint8_t, 56> block{};
    WordWriter out(block.data());
    // FileToDisplaySlot gives the array slot for each position in the file: if its first entry
    // were 3, the first word written would be the X of slot 3.
    for (std::size_t axis = 0; axis < 3; ++axis)
        for (const int slot : FileToDisplaySlot)
            out.Word(fg.WP[axis][static_cast<std::size_t>(slot)]);
    for (const int slot : FileToDisplaySlot)
        out.Word(fg.WPEnabled[static_cast<std::size_t>(slot)]);
    return block;
}

void WaypointsFromBlock(FlightGroup& fg)
{
    // The reader moves on with each word, so these loops must run in the same order as those in
    // WaypointBlock. The words are read as signed, so negative coordinates survive.
    WordReader in(fg.FileWaypoints.data());
    for (std::size_t axis = 0; axis < 3; ++axis)
        for (const int slot : FileToDisplaySlot)
            fg.WP[axis][static_cast<std::size_t>(slot)] = in.Signed();
    for (const int slot : FileToDisplaySlot)
        fg.WPEnabled[static_cast<std::size_t>(slot)] = in.Signed();
}

} // namespace norvik
