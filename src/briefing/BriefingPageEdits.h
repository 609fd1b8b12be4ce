#pragma once

#include "briefing/BriefingDocument.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace norvik {

class Prompts;

// The page and instruction commands of the briefing window. Each is one gesture of the
// document and leaves the briefing as it was when it refuses.

// "Previous Page" (step -1) / "Next Page" (step 1): the page before or after the current
// one, wrapping round at both ends.
void StepPage(BriefingDocument& document, int step);
// The current page is a full page of text, shown without the map.
bool FullTextPageShown(const BriefingDocument& document);

// "Delete Current Page": with more than one page, after asking; the current page stays at
// its index or moves to the new last page. True when deleted.
bool DeleteCurrentPage(BriefingDocument& document, Prompts& prompts);
// "Page Type" (0 map, 1 full text) and "Coordinate Set" (0-based) of the current page.
void SetPageType(BriefingDocument& document, std::uint16_t pageType);
void SetCoordSet(BriefingDocument& document, std::uint16_t coordSet);
// The sets the "Coordinate Set" box offers: those the briefing holds, at least two, and
// the current page's set when it lies beyond them; never beyond the room.
std::size_t CoordSetChoices(const BriefingDocument& document);

// "'TEXT' is not a valid floating point value".
std::string NotFloatMessage(const std::string& text);
// "'TEXT' is not a valid integer value".
std::string NotIntegerMessage(const std::string& text);
void SetRunningTime(BriefingDocument& document, std::uint16_t ticks);

// The instruction box on the selected instruction: code 0 and the end marker's 41 are
// refused for an ordinary instruction, and the end marker keeps its code; code 34 takes
// the end time 9999. True when the code changed.
bool SetInstructionCode(BriefingDocument& document, std::uint16_t code);
// The choice box and the "X :" / "Y :" boxes on the selected instruction; a zoom (16)
// keeps X and Y equal.
void SetInstructionArg(BriefingDocument& document, std::int16_t arg);
void SetInstructionX(BriefingDocument& document, std::int16_t x);
void SetInstructionY(BriefingDocument& document, std::int16_t y);
void SetInstructionXY(BriefingDocument& document, std::int16_t x, std::int16_t y);
// "Move Instruction up" / "Move Instruction down": the selected instruction changes places
// with its neighbour, each keeping the time of its position; the end marker row never
// moves and nothing moves below it. True when moved.
bool MoveInstruction(BriefingDocument& document, bool up);
// "Delete Current Instruction FG": the selected instruction, after asking when
// confirmDeletes, unless it is the last row or the only one. True when deleted.
bool DeleteInstruction(BriefingDocument& document, bool confirmDeletes, Prompts& prompts);

// The instruction an insert button makes: zoom 32 for code 16, text 1 for the text codes.
BriefingInstruction NewInstruction(std::uint16_t code, std::uint16_t time);
// Opens the gesture of an insert and puts the instruction at row, selected; refused with
// the page-full message when the page cannot take it (no gesture is then open). The
// caller commits (at once, or on "Done") or cancels (on "Cancel").
bool BeginInsert(BriefingDocument& document, std::size_t row, const BriefingInstruction& instruction, Prompts& prompts);

} // namespace norvik
