#pragma once

#include "briefing/BriefingDocument.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace norvik {

class Prompts;
struct MissionModel;

// The briefing edits the window's controls make. Each is one gesture of the document and
// leaves the briefing as it was when it refuses.

inline constexpr const char* PageFullMessage =
    "The page is full: a page holds at most 400 instruction words, so the instruction was not inserted.";

// The map flight groups that the mission's flight groups and objects give: positions from
// each flight group's first start point (Y negated) in every set, craft type 18 as 25;
// objects at 0, 0. No more than MaxMapFGs, the most a briefing holds: the mission's last
// groups and objects beyond them are left out.
std::vector<BriefingMapFG> MapFGsFromMission(const MissionModel& mission);

// "Inherit FGs from mission", after asking; true when the user agreed. The user is told when
// the mission gave more than a briefing holds.
bool InheritFGs(BriefingDocument& document, const MissionModel& mission, Prompts& prompts);

// The "Ship", "IFF" and "Name" boxes on the selected map flight group; the name keeps at
// most 16 characters.
void SetMapFGShipType(BriefingDocument& document, std::uint16_t shipType);
void SetMapFGIFF(BriefingDocument& document, std::uint16_t iff);
void SetMapFGName(BriefingDocument& document, std::string_view name);
// "Add FG": a zeroed map flight group at the end; refused, with a message, once the briefing
// holds MaxMapFGs.
void AddMapFG(BriefingDocument& document, Prompts& prompts);
// "Move FG up" / "Move FG down": the selected flight group changes places with its
// neighbour and stays selected; nothing at the ends.
void MoveMapFG(BriefingDocument& document, bool up);
// "Delete Current FG": removes the selected flight group unless it is the only one, after
// asking when confirmDeletes; the selection stays on its row or goes to the new last row.
void DeleteMapFG(BriefingDocument& document, bool confirmDeletes, Prompts& prompts);

// A tag cell edit; at most 59 characters are kept.
void SetTag(BriefingDocument& document, std::size_t tag, std::string_view text);
// The text editor's form stored as text number (1 to 32).
void SetTextFromEditorForm(BriefingDocument& document, std::size_t number, std::string_view form);

// Inserts an instruction at the row of the current page; refused with PageFullMessage when
// the page would take more than 400 words. True when inserted.
bool InsertInstruction(BriefingDocument& document, std::size_t row, const BriefingInstruction& instruction,
                       Prompts& prompts);

// The items of the "Time Adjust Increment (sec)" box and the steps in ticks they stand for.
struct TimeIncrement {
    std::string_view Text;
    std::uint16_t Ticks;
};
inline constexpr std::array<TimeIncrement, 5> TimeIncrements = {
    {{"1/10", 1}, {"1/2", 5}, {"1", 10}, {"2", 20}, {"5", 50}}};
inline constexpr std::size_t DefaultTimeIncrement = 2;

// The time spinner on the selected instruction: it takes the new time, kept within
// 0..9998; with adjustFollowing every instruction after it but the last moves by the
// increment, later when the time went up, earlier (when it stays above 0) when it went
// down, also kept within 0..9998. An end marker is never retimed, and instructions at the
// end time 9999 keep it.
void RetimeInstruction(BriefingDocument& document, int newTime, bool adjustFollowing, std::uint16_t increment);

// "Map Backdrop" and "Lines of text below map" (lines 1 to 5: words 5 and 22 of layout
// block 0 become 125 - 11 x (lines - 1)); a briefing without layout blocks keeps none.
void SetBackdrop(BriefingDocument& document, std::uint16_t backdrop);
void SetTextLines(BriefingDocument& document, int lines);
// The lines that word 5 of layout block 0 stands for, or 0 when it stands for none.
int TextLines(const BriefingContent& content);

} // namespace norvik
