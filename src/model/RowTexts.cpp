/*
 * Builds the text of one list row from a record, with fixed spacing between its parts and the
 * objective's phrase at the end when there is one.
 */
#include "model/RowTexts.h"

#include "model/NameTables.h"

namespace norvik {

namespace {

std::string ObjectiveSuffix(long long phraseIndex) { return "  --  " + NameAt(ObjectivePhrases, phraseIndex) + "  "; }

} // namespace

std::string FGRowText(const FlightGroup& fg, const std::vector<std::string>& shortNames)
{
    // Waves holds one less than the number shown: 0 reads "1".
    const int waves = fg.Waves + 1;
    std::string row = fg.PlrPos != 0 ? "> " : "   ";
    row += std::to_string(waves);
    if (waves < 10)
        row += "  ";
    row += "  x    [ " + std::to_string(fg.FGSize) + " ]  ";
    row += NameAt(shortNames, fg.ShipType) + "  ";
    row += fg.Name.text();
    // Zero means no objective, so 1 stands for phrase 0.
    if (fg.WinCond != 0)
        row += ObjectiveSuffix(static_cast<long long>(fg.WinCond) - 1);
    return row;
}

std::string ObjectRowText(const MissionObject& object)
{
    std::string row = "  [ " + std::to_string(object.FGSize) + " ]  ";
    // Types below FirstObjectType show as their number; from there on, names count from 0.
    if (object.ShipType < FirstObjectType)
        row += std::to_string(object.ShipType);
    else
        row += NameAt(ObjectTypes(), object.ShipType - FirstObjectType);
    row += "  " + object.Name.text();
    if (object.WinCond != 0)
        row += ObjectiveSuffix(static_cast<long long>(object.WinCond) - 1);
    return row;
}

} // namespace norvik
