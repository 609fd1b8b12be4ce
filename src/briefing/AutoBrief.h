#pragma once

// "Auto-Brief": a map page made from the briefing texts, in place of the briefing's map
// pages. The window shows the choices (seconds each text shows, the box check, the flight
// group to begin centred on and the zoom) and calls MakeAutoBriefing on "Make Briefing",
// which asks, tells and makes one undo step.

#include "briefing/BriefingRecords.h"
#include "briefing/BriefingTransform.h"

#include <string>
#include <vector>

namespace norvik {

class BriefingDocument;
class Prompts;

inline constexpr const char* RewriteBriefingQuestion = "Rewrite briefing - Are you sure?";
inline constexpr const char* NoTextToDisplayMessage = "There is no text to display!";
inline constexpr const char* AutoBriefTooLongMessage =
    "The texts need more instructions than a page holds (400 words), so no briefing was made.";
inline constexpr const char* AutoBriefTooSlowMessage =
    "At that many seconds each the texts run longer than a page can (999.9 seconds), so no briefing was made.";

struct AutoBriefChoices {
    int SecondsEach = 7;
    bool BoxHighlighted = true;
    int CentreFG = 0; // the map flight group the page begins centred on; none when out of range
    int Zoom = 32;
    // The preview the map's moves are planned for: its screen scale and paint area.
    int ScreenScale = DefaultScreenScale;
    int MapWidth = DefaultPaintWidth;
    int MapHeight = DefaultPaintHeight;
};

// What a highlighted word is matched against: the flight-group titles (one per map flight
// group, as the briefing's lists show them) and the craft names by icon type.
struct AutoBriefNames {
    const std::vector<std::string>& Titles;
    const std::vector<std::string>& CraftNames;
};

// The craft names by a map flight group's ShipType, as the mission window's "Ship" box
// shows the craft ("TIE Fighter", "B-Wing" at 25), then the object types.
std::vector<std::string> BriefingCraftNames(const std::vector<std::string>& shipNames);

// The map flight groups the text's highlighted words name, in the order it names them, at
// most one for each box. A highlighted run (a line break ends one) names a group when, in
// any letter case, it is its name, its title or its craft name, or whole words of one of
// them: "TIE" names the TIE craft, "Red" the group "Red 1".
std::vector<int> HighlightedFGs(const BriefingText& text, const BriefingContent& content, const AutoBriefNames& names);

enum class AutoBriefProblem { None, NoText, TooManyWords, TooLong };

struct AutoBriefPage {
    BriefingPage Page;
    AutoBriefProblem Problem = AutoBriefProblem::None;
};

// The page, on the coordinate set of the briefing's first map page: at time 0 the zoom, the
// move to the chosen flight group and text 1 as the title; then every other non-empty text
// that no full-text page shows, in order, the seconds apart, each with boxes round the
// flight groups it highlights, cleared when the next text comes. While a text's boxed
// groups are not all on the map, the map zooms out as far as needed, moves to them and
// afterwards comes back, each animation after the one before has ended. The page ends the
// seconds after its last text, or a moment after the map is back.
AutoBriefPage MakeAutoBriefPage(const BriefingContent& content, const AutoBriefNames& names,
                                const AutoBriefChoices& choices);

// "Make Briefing": after "Rewrite briefing - Are you sure?" the page takes the place of the
// briefing's map pages, the full-text pages (the hint page among them) staying as they
// are, and is shown; true when made.
bool MakeAutoBriefing(BriefingDocument& document, const AutoBriefNames& names, const AutoBriefChoices& choices,
                      Prompts& prompts);

} // namespace norvik
