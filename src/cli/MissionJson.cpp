/*
 * Writes a loaded mission as one JSON object and offers the flight-group part to the library
 * output as well. Each helper adds its members to the writer passed down from WriteMissionJson, so
 * the members appear in the order of the calls. Numbers are written as stored, without names; the
 * "row" texts give the readable form. Game texts are Latin-1 and are converted to UTF-8 on the way
 * to the writer.
 */
#include "cli/MissionJson.h"

#include "cli/JsonWriter.h"
#include "model/Latin1.h"
#include "model/RowTexts.h"

namespace norvik {

namespace {

// The writer copies bytes from 0xA0 up unchanged, so Latin-1 text passed in directly would make
// invalid UTF-8: 0xE9 must become C3 A9 first.
template <std::size_t N> void TextMember(JsonWriter& json, std::string_view key, const FixedText<N>& text)
{
    json.Member(key, Latin1ToUtf8(text.text()));
}

// Takes the whole model and not just the header, because the two counts come from its lists.
void WriteHeader(JsonWriter& json, const MissionModel& model)
{
    const MissionHeader& header = model.Header;
    json.Key("header");
    json.BeginObject();
    json.Member("FormatCode", header.FormatCode);
    json.Member("TimeLimit", header.TimeLimit);
    json.Member("EndEvent", header.EndEvent);
    json.Member("Reserved6", header.Reserved6);
    json.Member("Location", header.Location);
    TextMember(json, "EndMessage1", header.EndMessage1);
    TextMember(json, "EndMessage2", header.EndMessage2);
    TextMember(json, "EndMessage3", header.EndMessage3);
    // The counts are the list lengths, as a save would write them.
    json.Member("FGCount", static_cast<long long>(model.MissionFGs.size()));
    json.Member("ObjectCount", static_cast<long long>(model.MissionObjects.size()));
    json.EndObject();
}

} // namespace

// Opens and closes no object, so the caller can add members of its own: a library entry gets only
// "row" after these, a mission's group also "WP" and "WPEnabled".
void WriteFGRecordMembers(JsonWriter& json, const FlightGroup& fg)
{
    TextMember(json, "Name", fg.Name);
    TextMember(json, "Cargo", fg.Cargo);
    TextMember(json, "SpecCargo", fg.SpecCargo);
    json.Member("SpecShip", fg.SpecShip);
    json.Member("ShipType", fg.ShipType);
    json.Member("IFF", fg.IFF);
    json.Member("Status", fg.Status);
    json.Member("FGSize", fg.FGSize);
    json.Member("Waves", fg.Waves);
    json.Member("ArrCond", fg.ArrCond);
    json.Member("ArrDelay", fg.ArrDelay);
    json.Member("ArrIndex", fg.ArrIndex);
    json.Member("Mother", fg.Mother);
    json.Member("ArrHyp", fg.ArrHyp);
    json.Member("DepHyp", fg.DepHyp);
    json.Key("FileWaypoints");
    // Goes on one line as a flat array. The Key call just before is required, since NumberRow
    // writes the value alone.
    NumberRow(json, fg.FileWaypoints);
    json.Member("Formation", fg.Formation);
    json.Member("PlrPos", fg.PlrPos);
    json.Member("AI", fg.AI);
    json.Member("Order", fg.Order);
    json.Member("Throttle", fg.Throttle);
    json.Member("Color", fg.Color);
    json.Member("Reserved8C", fg.Reserved8C);
    json.Member("WinCond", fg.WinCond);
    json.Member("Target1", fg.Target1);
    json.Member("Target2", fg.Target2);
}

// The names are a parameter because the callers differ: a mission passes its model's list, a
// library the one from a fresh NameLists.
void WriteFGRowMember(JsonWriter& json, const FlightGroup& fg, const std::vector<std::string>& shortNames)
{
    json.Member("row", Latin1ToUtf8(FGRowText(fg, shortNames)));
}

namespace {

void WriteFG(JsonWriter& json, const FlightGroup& fg, const MissionModel& model)
{
    json.BeginObject();
    WriteFGRecordMembers(json, fg);
    json.Key("WP");
    // One inner row per axis, not per waypoint, the same order as in memory: WP[1][0] is the
    // second axis of slot 0.
    json.BeginArray();
    for (const auto& axis : fg.WP)
        NumberRow(json, axis);
    json.EndArray();
    json.Key("WPEnabled");
    // Has an entry for each slot, and "WP" keeps the coordinates of disabled slots too, so a
    // reader must combine the two.
    NumberRow(json, fg.WPEnabled);
    WriteFGRowMember(json, fg, model.Names.ShortNames);
    json.EndObject();
}

void WriteObject(JsonWriter& json, const MissionObject& object)
{
    json.BeginObject();
    TextMember(json, "Name", object.Name);
    json.Member("ShipType", object.ShipType);
    json.Member("IFF", object.IFF);
    json.Member("Formation", object.Formation);
    json.Member("FGSize", object.FGSize);
    json.Member("X", object.X);
    json.Member("Y", object.Y);
    json.Member("Z", object.Z);
    json.Member("Word64", object.Word64);
    json.Member("Word66", object.Word66);
    json.Member("Word68", object.Word68);
    json.Member("WinCond", object.WinCond);
    // Derived from the fields above for reading; it holds no further data.
    json.Member("row", Latin1ToUtf8(ObjectRowText(object)));
    json.EndObject();
}

} // namespace

void WriteMissionJson(std::ostream& out, const MissionModel& model, const std::vector<std::string>& problems)
{
    JsonWriter json(out);
    json.BeginObject();
    WriteHeader(json, model);
    json.Key("flightGroups");
    json.BeginArray();
    for (const FlightGroup& fg : model.MissionFGs)
        WriteFG(json, fg, model);
    json.EndArray();
    json.Key("objects");
    json.BeginArray();
    for (const MissionObject& object : model.MissionObjects)
        WriteObject(json, object);
    json.EndArray();
    // The key is written even without problems; the array then closes while still empty and reads
    // "check": [].
    json.Key("check");
    json.BeginArray();
    // These messages are converted like the game texts, as String expects UTF-8.
    for (const std::string& problem : problems)
        json.String(Latin1ToUtf8(problem));
    json.EndArray();
    json.EndObject();
    // The writer puts line breaks only between items and before closing brackets, so the last line
    // is ended here.
    out << '\n';
}

} // namespace norvik
