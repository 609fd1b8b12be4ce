/*
 * Holds the fixed texts for the numeric codes of a mission and looks them up by position. The
 * tables are constant arrays, published as spans; the two object lists are instead built as
 * strings on first use, because bare numbers follow their names. NameAt is the common lookup and
 * gives an empty string for a position outside the list, so callers can pass a code straight from
 * a mission. Since the position is the code, inserting, removing or reordering entries changes
 * what existing missions show. EndEventName adds the one case where the text also depends on the
 * location.
 */
#include "model/NameTables.h"

#include "model/RowIndex.h"

#include <array>

namespace norvik {

namespace {

// The name lists keep their hand-made rows.
// clang-format off
constexpr std::array<std::string_view, 19> kShipNames{
    "None", "X-wing", "Y-wing", "A-wing", "TIE Fighter", "TIE Interceptor", "TIE Bomber",
    "Gunboat", "Transport", "Shuttle", "Tug", "Container ", "Freighter", "Calamari Cruiser",
    "Nebulon B Frigate", "Corellian Corvette", "Imperial Star Destroyer", "TIE Advanced",
    "B-Wing"};

// Runs parallel to kShipNames, entry for entry: type 14 is "Nebulon B Frigate" there and "FRG"
// here. A ship type added to one table needs its entry at the same position in the other.
constexpr std::array<std::string_view, 19> kShortNames{
    "None", "X-W", "Y-W", "A-W", "T/F", "T/I", "T/B", "GUN", "TRN", "SHU",
    "TUG", "CON ", "FRT", "CRS", "FRG", "CRV", "ISD", "T/A", "B-W"};

constexpr std::array<std::string_view, 28> kFGNameSuggestions{
    "Red", "Blue", "Green", "Gold", "Rogue", "Avenger", "Alpha", "Beta", "Gamma", "Delta",
    "Eta", "Eagle", "Mu", "Nu", "Rho", "Tau", "Theta", "Zeta", "Iota", "Omicron", "Lambda",
    "Omega", "Kappa", "Sigma", "Upsilon", "Chi", "Pi", "Xi"};

constexpr std::array<std::string_view, 4> kIFFNames{"Default", "Rebel", "Imperial", "Neutral"};
constexpr std::array<std::string_view, 4> kStatusNames{"Normal", "No Missles", "Half Missiles",
                                                       "No Shields"};
constexpr std::array<std::string_view, 5> kAINames{"Rookie", "Officer", "Veteran", "Ace",
                                                   "Top Ace"};
constexpr std::array<std::string_view, 3> kColorNames{"Red", "Gold", "Blue"};

constexpr std::array<std::string_view, 12> kFGFormations{
    "Vic", "Finger Four", "Line Astern", "Line Abreast", "Echelon Right", "Echelon Left",
    "Double Astern", "Diamond", "Stacked", "Spread", "Hi-Lo", "Spiral"};

// Position 0 is the condition that CraftAtStartOf tests for when it accepts a short delay.
constexpr std::array<std::string_view, 7> kArrCondNames{
    "Mission start", "arrives", "is destroyed", "is attacked", "is boarded", "is identified",
    "is disabled"};

constexpr std::array<std::string_view, 32> kOrderNames{
    "Hold Steady", "Fly home", "Circle & Ignore", "Fly Once & Ignore ", "Circle & Evade",
    "Fly once & Evade", "Close Escort", "Loose Escort", "Attack Escorters",
    "Attack Pri and Sec targets", "Attack enemies (Fighters, TRNs, SHUs)", "Rendezvous",
    "Disabled", "Board to Deliver", "Board to Take", "Board to Exchange", "Board to Capture",
    "Board to Destroy", "Disable Pri and Sec targets", "Disable all (Fighters, TRNs, SHUs)",
    "Attack Transports", "Attack Freighters (includes CRVs)", "Attack Starships",
    "Attack satellites and mines", "Disable Freighters (includes CRVs)", "Disable Starships",
    "Starship Sit and Fire", "Starship Fly Once", "Starship Circle", "Starship Await Return",
    "Starship Await Launch", "Starship Await Boarding"};

// The stored value is the position: "19" stores 18 and "20" stores 19; there is no "18".
constexpr std::array<std::string_view, 20> kThrottleNames{
    " 0   100%", " 1   20%", " 2   30%", " 3   40%", " 4   50%", " 5   60%", " 6   70%",
    " 7   80%", " 8   90%", " 9  100% ", "10", "11", "12", "13", "14", "15", "16", "17",
    "19", "20"};

// Entry 0 stands for no objective and has no counterpart among the phrases, which is why that
// table is one shorter. Objective 5, "Special craft destroyed", has its phrase "Destroy special"
// at position 4.
constexpr std::array<std::string_view, 17> kObjectives{
    "----", "All destroyed", "All survive", "All captured", "All docked",
    "Special craft destroyed", "Special craft survive", "Special craft captured",
    "Special craft docked", "50% destroyed", "50% survive", "50% captured", "50% docked",
    "All identified", "Special craft identified", "50% identified", "Arrive"};

// The phrase for objective w is entry w - 1.
constexpr std::array<std::string_view, 16> kObjectivePhrases{
    "Destroy all", "All survive", "Capture all", "All docked", "Destroy special",
    "Special survive", "Capture special", "Special docked", "Destroy 50%", "50% survive",
    "Capture 50%", "50% docked", "I.D. all", "I.D. Special", "I.D. 50%", "Must arrive"};

constexpr std::array<std::string_view, 2> kObjectObjectives{"----", "Must be destroyed"};

// Display order, the same as the slots of FlightGroup::WP, and not the order of the file:
// FileToDisplaySlot sends file column 1 to slot 3, " WP 1".
constexpr std::array<std::string_view, 7> kWPSlotNames{
    " Start 1", " Start 2", " Start 3", " WP 1", " WP 2", " WP 3", " Hyp"};

// The entries "2" to "4" hold their places so that "Hit Exhaust Port " stays at position 5.
constexpr std::array<std::string_view, 6> kEndEventNames{
    "Rescued ", "Captured", "2", "3", "4", "Hit Exhaust Port "};

constexpr std::array<std::string_view, 2> kLocationNames{"Deep Space", "Death Star surface"};

// Named object types; positions 32..60 are shown as their numbers.
constexpr std::array<std::string_view, 32> kNamedObjectTypes{
    "Mine 1", "Mine 2", "Mine 3", "Mine 4", "Satellite", "Nav Buoy", "Probe", "(None)",
    "Asteroid 1", "Asteroid 2", "Asteroid 3", "Asteroid 4", "Asteroid 5", "Asteroid 6",
    "Asteroid 7", "Asteroid 8", "Rock World", "Gray Ring World", "Gray World", "Brown World",
    "Gray World II", "Planet & Moon", "Gray Crescent", "Orange Crescent 1",
    "Orange Crescent 2", "Orange Crescent 3", "Orange Crescent 4", "Orange Crescent 5",
    "Orange Crescent 6", "Orange Crescent 7", "Orange Crescent 8", "Death Star"};

// As many entries as ObjectiveFormationOffset, since a file adds 4 to the formation of an object
// with an objective. "Broadside", 2, is then stored as 6, and ShownObjectFormation(6) gives 2
// again.
constexpr std::array<std::string_view, 4> kNamedObjectFormations{"Flat", "On Edge", "Broadside",
                                                                 "Scattered"};

// A named head followed by the bare numbers up to 60.
// clang-format on

std::vector<std::string> NamesThenNumbers(std::span<const std::string_view> named)
{
    std::vector<std::string> list = ToStrings(named);
    // Counting starts at the number of names, so each added row shows its own position: after 32
    // names the first is "32" at row 32. Any head of up to 61 names gives 61 rows, 0 to 60; a
    // longer one gets no numbers.
    for (int number = static_cast<int>(named.size()); number <= 60; ++number)
        list.push_back(std::to_string(number));
    return list;
}

} // namespace

// These spans view arrays and literals that last as long as the program, so a copy of a span stays
// valid wherever it is kept.
const std::span<const std::string_view> BuiltInShipNames{kShipNames};
const std::span<const std::string_view> BuiltInShortNames{kShortNames};
const std::span<const std::string_view> BuiltInFGNameSuggestions{kFGNameSuggestions};
const std::span<const std::string_view> IFFNames{kIFFNames};
const std::span<const std::string_view> StatusNames{kStatusNames};
const std::span<const std::string_view> AINames{kAINames};
const std::span<const std::string_view> ColorNames{kColorNames};
const std::span<const std::string_view> FGFormations{kFGFormations};
const std::span<const std::string_view> ArrCondNames{kArrCondNames};
const std::span<const std::string_view> OrderNames{kOrderNames};
const std::span<const std::string_view> ThrottleNames{kThrottleNames};
const std::span<const std::string_view> Objectives{kObjectives};
const std::span<const std::string_view> ObjectivePhrases{kObjectivePhrases};
const std::span<const std::string_view> ObjectObjectives{kObjectObjectives};
const std::span<const std::string_view> WPSlotNames{kWPSlotNames};
const std::span<const std::string_view> EndEventNames{kEndEventNames};
const std::span<const std::string_view> LocationNames{kLocationNames};
// Kept outside kEndEventNames because position 1 there is "Captured", which applies at the other
// location.
const std::string_view DeathStarEndEvent1 = "Clear Laser Towers";

// Event 1 gives "Clear Laser Towers" at location 1 and "Captured" at location 0. Other events read
// the same at both: 5 is "Hit Exhaust Port ", and 6 lies past the table and gives an empty string.
std::string EndEventName(std::int16_t location, std::int16_t endEvent)
{
    // Has to match the position of "Death Star surface" in kLocationNames.
    constexpr std::int16_t DeathStarSurface = 1;
    if (location == DeathStarSurface && endEvent == 1)
        return std::string(DeathStarEndEvent1);
    return NameAt(EndEventNames, endEvent);
}

const std::vector<std::string>& ObjectTypes()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing more.
    static const std::vector<std::string> list = NamesThenNumbers(kNamedObjectTypes);
    return list;
}

const std::vector<std::string>& ObjectFormations()
{
    static const std::vector<std::string> list = NamesThenNumbers(kNamedObjectFormations);
    return list;
}

std::string NameAt(std::span<const std::string_view> list, long long index)
{
    // Checked while the index is still signed. Cast first, -1 would become a huge unsigned
    // position.
    if (!ValidRow(index, list))
        return {};
    return std::string(list[static_cast<std::size_t>(index)]);
}

// The lookup for lists that can be replaced or rebuilt while the program runs. It returns a copy,
// so the text outlives a change to the list.
std::string NameAt(const std::vector<std::string>& list, long long index)
{
    if (!ValidRow(index, list))
        return {};
    return list[static_cast<std::size_t>(index)];
}

// The braces take the iterator pair as a range, and each view is converted to a string that owns
// its characters.
std::vector<std::string> ToStrings(std::span<const std::string_view> list) { return {list.begin(), list.end()}; }

} // namespace norvik
