#pragma once

// "Auto-Brief": one map page made from the briefing texts. The window shows the choices
// (seconds apart, the box check, the flight group to begin centred on and the zoom) and
// calls MakeAutoBriefing on "Make Briefing", which asks, tells and makes one undo step.

#include "briefing/BriefingRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace norvik {

class BriefingDocument;
class Prompts;

inline constexpr const char* RewriteBriefingQuestion = "Rewrite briefing - Are you sure?";
inline constexpr const char* NoTextToDisplayMessage = "There is no text to display!";
inline constexpr const char* AutoBriefTooLongMessage =
    "The texts need more instructions than a page holds (400 words), so no briefing was made.";

struct AutoBriefChoices {
    int SecondsApart = 7;
    bool BoxHighlighted = true;
    int CentreFG = 0; // the map flight group the page begins centred on; none when out of range
    int Zoom = 32;
};

// The page: at time 0 the zoom, the move to the chosen flight group and text 1 as the
// title; then every other non-empty text in order, the seconds apart, each with boxes
// round the flight groups whose name or title (titles, one per map flight group) it
// highlights, cleared when the next text comes. Nothing when there is no such text; the
// page's words are checked by EncodePage.
std::optional<TPageObject> AutoBriefPage(const BriefingContent& content, const std::vector<std::string>& titles,
                                         const AutoBriefChoices& choices, bool& tooLong);

// "Make Briefing": after "Rewrite briefing - Are you sure?" the briefing's pages become
// that one page, shown; true when made.
bool MakeAutoBriefing(BriefingDocument& document, const std::vector<std::string>& titles,
                      const AutoBriefChoices& choices, Prompts& prompts);

} // namespace norvik
