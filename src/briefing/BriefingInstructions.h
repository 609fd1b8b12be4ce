#pragma once

#include "briefing/BriefingRecords.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace norvik {

class Prompts;

constexpr std::uint16_t EndTime = 9999;
constexpr std::uint16_t MaxInstructionTime = 9998;
constexpr std::uint16_t EndMarkerCode = 41;
// What a code word 0 read from a page becomes.
constexpr std::uint16_t EndInstructionCode = 34;
constexpr std::uint16_t WaitForClickCode = 1;
// Where "FF through whole Briefing" stops.
constexpr std::uint16_t FastForwardStopCode = 3;
constexpr std::uint16_t ClearTextCode = 10;
constexpr std::uint16_t TitleTextCode = 11;
constexpr std::uint16_t BriefingTextCode = 12;
constexpr std::uint16_t MoveMapCode = 15;
constexpr std::uint16_t ZoomMapCode = 16;
constexpr std::uint16_t ClearBoxesCode = 21;
constexpr std::uint16_t FirstBoxCode = 22;
constexpr std::uint16_t LastBoxCode = 25;
constexpr std::uint16_t ClearTagsCode = 26;
constexpr std::uint16_t FirstTagCode = 27;
constexpr std::uint16_t LastTagCode = 30;
constexpr std::uint16_t RewindCode = 31;

// The parameter words that follow an instruction's time and code.
enum class Parameters { None, Arg, XY, ArgXY };

// What the parameter choice box offers for an instruction, and what a choice stores: a
// text (its number as Arg), a map flight group to centre on (its position as X and Y), a
// zoom preset (its factor as X), a map flight group to box or a tag (its index as Arg).
enum class ParamChoice { None, Text, CentreOnFG, ZoomPreset, FG, Tag };

// How an instruction inserted on the preview takes its parameters before "Done": the zoom
// bar, the scroll bars, a text, a flight group or a tag chosen (a tag also placed by a click).
enum class InsertMode { None, Zoom, MoveMap, Text, Box, Tag };

struct InstructionKind {
    std::string Name;
    std::string Label; // the caption over the parameter choice box
    Parameters Params = Parameters::None;
    ParamChoice Choice = ParamChoice::None;
    // Y is not shown and always takes X's value (a zoom's two factors).
    bool YFollowsX = false;
    InsertMode Insert = InsertMode::None;
    std::string InsertCaption; // the caption of the insert controls on the preview
};

// The instruction of a code: named codes by the table, any other by its number.
InstructionKind InstructionOf(std::uint16_t code);
// The entries of the instruction box, code 0 to 41.
std::vector<std::string> InstructionNames();

// The instruction has X and Y words.
bool HasCoordinates(Parameters params);

// Words an instruction takes in a page: time, code and its parameters.
std::size_t InstructionWords(const BriefingInstruction& instruction);
std::size_t EncodedWords(const std::vector<BriefingInstruction>& instructions);

// A page's words as instructions. A code word 0 becomes the end instruction (code 34,
// time 9999) and the stream goes on from the next word; no word beyond the page's 400
// is read (missing parameters are 0); a page of no words has no instructions.
std::vector<BriefingInstruction> DecodePage(const BriefingPage& page);

// Writes the instructions as the page's words and word count; false, and the page as it
// was, when they take more than a page holds.
bool EncodePage(const std::vector<BriefingInstruction>& instructions, BriefingPage& page);

// The exchange sort by time (equal times may change order); the selected row follows its
// instruction.
void SortInstructions(std::vector<BriefingInstruction>& instructions, int& selected);

// The code "Insert FG Box instruction" and "Insert Map Tag instruction" use, from the
// instructions before the position: the next box or tag after the last one since the last
// clearing, or the first when all four are in use (after saying so).
std::uint16_t NextFreeBoxCode(const std::vector<BriefingInstruction>& instructions, std::size_t position,
                              Prompts& prompts);
std::uint16_t NextFreeTagCode(const std::vector<BriefingInstruction>& instructions, std::size_t position,
                              Prompts& prompts);

} // namespace norvik
