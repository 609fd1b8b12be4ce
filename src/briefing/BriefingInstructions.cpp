/*
 * Converts a briefing page between its flat run of 16-bit words and a list of instructions, with
 * one table that says what each code is called, which parameter words it carries and how it is
 * inserted. Decoding, encoding and word counts all ask InstructionOf for the parameter layout, so
 * both directions split the stream in the same way. A code that is not in the table counts as
 * having no parameters. The remaining functions sort a list by time and pick the next box or tag
 * code from the rows before a position.
 */
#include "briefing/BriefingInstructions.h"

#include "seams/Prompts.h"

#include <algorithm>
#include <utility>

namespace norvik {

namespace {

constexpr const char* Unused = "                  Unused";

// InstructionKind holds strings, so the table keeps this pointer form, which can be constexpr, and
// InstructionOf copies a row out of it. The last three fields have defaults, so a row without an
// insert mode leaves them out.
struct NamedCode {
    std::uint16_t Code;
    const char* Name;
    const char* Label;
    Parameters Params;
    ParamChoice Choice;
    InsertMode Insert = InsertMode::None;
    const char* InsertCaption = "";
    bool YFollowsX = false;
};

constexpr const char* BoxLabel = "                   FG to Box";
constexpr const char* BoxCaption = "Box Flight Group:";
constexpr const char* TagLabel = "                   Map Tag";
constexpr const char* TagCaption = "Click on map to place";

// Rows are found by Code, not by their place, and the first match wins. Params fixes how many
// words a code takes in a page: changing it for a code shifts where each later instruction of an
// existing page is read.
constexpr NamedCode NamedCodes[] = {
    {1, "Wait for click", Unused, Parameters::None, ParamChoice::None},
    {ClearTextCode, "Clear Text", Unused, Parameters::None, ParamChoice::None},
    {TitleTextCode, "Title Text:", "                   Title", Parameters::Arg, ParamChoice::Text, InsertMode::Text,
     "Heading Text:"},
    {BriefingTextCode, "Briefing Text:", "                   Text", Parameters::Arg, ParamChoice::Text,
     InsertMode::Text, "Briefing Text:"},
    {MoveMapCode, "Move Map to", "          Option: Center on a FG", Parameters::XY, ParamChoice::CentreOnFG,
     InsertMode::MoveMap, "Move Map"},
    {ZoomMapCode, "Zoom Map to", "Zoom 'presets'", Parameters::XY, ParamChoice::ZoomPreset, InsertMode::Zoom,
     "Adjust Zoom", true},
    {ClearBoxesCode, "Clear all Boxes", Unused, Parameters::None, ParamChoice::None},
    {22, "FG Box  #1: ", BoxLabel, Parameters::Arg, ParamChoice::FG, InsertMode::Box, BoxCaption},
    {23, "FG Box  #2: ", BoxLabel, Parameters::Arg, ParamChoice::FG, InsertMode::Box, BoxCaption},
    {24, "FG Box  #3: ", BoxLabel, Parameters::Arg, ParamChoice::FG, InsertMode::Box, BoxCaption},
    {25, "FG Box  #4: ", BoxLabel, Parameters::Arg, ParamChoice::FG, InsertMode::Box, BoxCaption},
    {ClearTagsCode, "Clear all Tags", Unused, Parameters::None, ParamChoice::None},
    {27, "Map Tag #1:", TagLabel, Parameters::ArgXY, ParamChoice::Tag, InsertMode::Tag, TagCaption},
    {28, "Map Tag #2:", TagLabel, Parameters::ArgXY, ParamChoice::Tag, InsertMode::Tag, TagCaption},
    {29, "Map Tag #3:", TagLabel, Parameters::ArgXY, ParamChoice::Tag, InsertMode::Tag, TagCaption},
    {30, "Map Tag #4:", TagLabel, Parameters::ArgXY, ParamChoice::Tag, InsertMode::Tag, TagCaption},
    {EndMarkerCode, "<Briefing End Marker>", Unused, Parameters::None, ParamChoice::None},
};

// Word i of the page (from 1); 0 beyond the page's room.
std::uint16_t WordAt(const BriefingPage& page, std::size_t position)
{
    // Positions count from 1 and Words from 0, so position 1 reads Words[0]. The lower bound keeps
    // position 0 from wrapping round to a huge index.
    return position >= 1 && position <= MaxPageWords ? page.Words[position - 1] : 0;
}

// A clearing code and the block of codes it frees. Clear must lie directly below First, as 21 does
// below 22, because NextFreeCode takes every code above Clear up to Last as one of the block.
struct CodeRange {
    std::uint16_t Clear;
    std::uint16_t First;
    std::uint16_t Last;
    const char* AllInUse;
};

constexpr CodeRange Boxes{ClearBoxesCode, FirstBoxCode, LastBoxCode,
                          "Seems like all FG Boxes are in use. It would be best to put in a \"Clear Boxes\" "
                          "instruction before boxing more FGs"};
constexpr CodeRange Tags{ClearTagsCode, FirstTagCode, LastTagCode,
                         "Seems like all Map Tags are in use. It would be best to put in a \"Clear Tags\" "
                         "instruction before adding more Tags"};

// Continues from the last code used and does not look for gaps: rows 22, 23 give 24, rows 22, 23,
// 21 give 22 again, and rows 22, 25 give the message and 22. A position past the end simply takes
// in the whole list.
std::uint16_t NextFreeCode(const std::vector<BriefingInstruction>& instructions, std::size_t position, Prompts& prompts,
                           const CodeRange& range)
{
    std::uint16_t last = 0;
    for (std::size_t row = 0; row < position && row < instructions.size(); ++row) {
        const std::uint16_t code = instructions[row].Code;
        if (code == range.Clear)
            last = 0;
        else if (code > range.Clear && code <= range.Last)
            last = code;
    }
    // The message only informs; the insert still goes on with the first code of the range.
    if (last == range.Last)
        prompts.InfoBox(range.AllInUse);
    // A last of 0 means that no code of the range was used, or none since the last clearing.
    if (last == 0 || last == range.Last)
        return range.First;
    return static_cast<std::uint16_t>(last + 1);
}

} // namespace

// Never fails: a code without a row, such as 2, gets the name "2", no parameters and no insert
// mode.
InstructionKind InstructionOf(std::uint16_t code)
{
    const auto named = std::find_if(std::begin(NamedCodes), std::end(NamedCodes),
                                    [&](const NamedCode& entry) { return entry.Code == code; });
    if (named == std::end(NamedCodes))
        return {.Name = std::to_string(code), .Label = Unused, .Params = Parameters::None, .InsertCaption = {}};
    // The values go in by position and must follow the member order of InstructionKind, where
    // YFollowsX stands before Insert, unlike in NamedCode.
    return {named->Name,      named->Label,  named->Params,       named->Choice,
            named->YFollowsX, named->Insert, named->InsertCaption};
}

bool HasCoordinates(Parameters params) { return params == Parameters::XY || params == Parameters::ArgXY; }

// An entry's index is its code, so codes without a name must keep their place; they show as their
// number.
std::vector<std::string> InstructionNames()
{
    std::vector<std::string> names;
    for (std::uint16_t code = 0; code <= EndMarkerCode; ++code)
        names.push_back(InstructionOf(code).Name);
    return names;
}

// Time and code take two words and the parameters the rest: Clear Text takes 2, Title Text 3, Move
// Map 4 and a map tag 5. These counts must agree with what EncodePage puts, as its room check
// relies on them.
std::size_t InstructionWords(const BriefingInstruction& instruction)
{
    switch (InstructionOf(instruction.Code).Params) {
    case Parameters::None:
        return 2;
    case Parameters::Arg:
        return 3;
    case Parameters::XY:
        return 4;
    case Parameters::ArgXY:
        return 5;
    }
    return 2;
}

std::size_t EncodedWords(const std::vector<BriefingInstruction>& instructions)
{
    std::size_t words = 0;
    for (const BriefingInstruction& instruction : instructions)
        words += InstructionWords(instruction);
    return words;
}

// The cursor i is a position counted from 1 and rests on the next unread word between rounds.
std::vector<BriefingInstruction> DecodePage(const BriefingPage& page)
{
    std::vector<BriefingInstruction> instructions;
    if (page.WordCount == 0)
        return instructions;
    std::size_t i = 1;
    // The test comes after the body, so a page with any words gives at least one instruction. It
    // continues only while two or more counted words are left: after a three-word instruction i is
    // 4, so a count of 5 reads on and a count of 4 drops the lone last word.
    do {
        BriefingInstruction instruction;
        instruction.Time = WordAt(page, i);
        instruction.Code = WordAt(page, i + 1);
        i += 2;
        // This comes before the parameter lookup. Code 34 has no row in the table, so no parameter
        // words are skipped and the next instruction starts right after the 0. Encoding the result
        // writes 34 and 9999, not the words that were read.
        if (instruction.Code == 0) {
            instruction.Code = EndInstructionCode;
            instruction.Time = EndTime;
        }
        switch (InstructionOf(instruction.Code).Params) {
        case Parameters::None:
            break;
        case Parameters::Arg:
            // Page words are unsigned but parameters are signed, so a word of 65535 is read as -1.
            instruction.Arg = static_cast<std::int16_t>(WordAt(page, i));
            i += 1;
            break;
        case Parameters::XY:
            instruction.X = static_cast<std::int16_t>(WordAt(page, i));
            instruction.Y = static_cast<std::int16_t>(WordAt(page, i + 1));
            i += 2;
            break;
        case Parameters::ArgXY:
            instruction.Arg = static_cast<std::int16_t>(WordAt(page, i));
            instruction.X = static_cast<std::int16_t>(WordAt(page, i + 1));
            instruction.Y = static_cast<std::int16_t>(WordAt(page, i + 2));
            i += 3;
            break;
        }
        instructions.push_back(instruction);
    } while (i < page.WordCount && i < MaxPageWords);
    return instructions;
}

bool EncodePage(const std::vector<BriefingInstruction>& instructions, BriefingPage& page)
{
    // Checked before the first write, so a refusal leaves the page whole, and the index p below
    // cannot run past Words.
    if (EncodedWords(instructions) > MaxPageWords)
        return false;
    std::size_t p = 0;
    // Takes both the unsigned time and code and the signed parameters; -1 is stored as 65535,
    // which DecodePage turns back into -1.
    const auto put = [&](auto value) { page.Words[p++] = static_cast<std::uint16_t>(value); };
    for (const BriefingInstruction& instruction : instructions) {
        put(instruction.Time);
        put(instruction.Code);
        switch (InstructionOf(instruction.Code).Params) {
        case Parameters::None:
            break;
        case Parameters::Arg:
            put(instruction.Arg);
            break;
        case Parameters::XY:
            put(instruction.X);
            put(instruction.Y);
            break;
        case Parameters::ArgXY:
            put(instruction.Arg);
            put(instruction.X);
            put(instruction.Y);
            break;
        }
    }
    page.WordCount = static_cast<std::uint16_t>(p);
    // Clears what a longer earlier content left behind the new end.
    std::fill(page.Words.begin() + static_cast<std::ptrdiff_t>(p), page.Words.end(), std::uint16_t{0});
    return true;
}

// Only a strictly earlier time causes an exchange, yet equal times can still change places: A at
// 5, B at 5, C at 3 becomes C, B, A, since C trades places with A. A negative selection matches no
// row and stays as it is.
void SortInstructions(std::vector<BriefingInstruction>& instructions, int& selected)
{
    const int count = static_cast<int>(instructions.size());
    for (int i = 0; i + 1 < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (instructions[j].Time < instructions[i].Time) {
                std::swap(instructions[i], instructions[j]);
                if (selected == i)
                    selected = j;
                else if (selected == j)
                    selected = i;
            }
        }
    }
}

std::uint16_t NextFreeBoxCode(const std::vector<BriefingInstruction>& instructions, std::size_t position,
                              Prompts& prompts)
{
    return NextFreeCode(instructions, position, prompts, Boxes);
}

std::uint16_t NextFreeTagCode(const std::vector<BriefingInstruction>& instructions, std::size_t position,
                              Prompts& prompts)
{
    return NextFreeCode(instructions, position, prompts, Tags);
}

} // namespace norvik
