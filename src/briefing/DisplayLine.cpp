/*
 * Turns a decoded briefing instruction into a row of text: time, name, then whatever its code
 * refers to. DisplayLine picks the ending by code, looking up texts and tags in the content and
 * flight groups in the titles it is given. A reference to a row that does not exist still gives a
 * line.
 */
#include "briefing/DisplayLine.h"

#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingTexts.h"
#include "model/RowIndex.h"

namespace norvik {

namespace {

// Spaces after a time of 1 to 6 characters.
constexpr std::size_t TimePadding[] = {12, 12, 10, 9, 7, 5, 3};

constexpr std::size_t TitleShown = 40;
constexpr std::size_t TextShown = 55;

std::string Quoted(const std::string& text, std::size_t shown)
{
    // A text of exactly the shown length stays whole; with a limit of 40, one of 41 characters
    // becomes its first 40 and four dots.
    return '"' + (text.size() > shown ? text.substr(0, shown) + "...." : text) + '"';
}

std::string TextOf(const BriefingContent& content, std::int16_t number)
{
    // Text numbers count from 1, so number 1 is row 0; a number without a row gives an empty
    // string.
    const BriefingText* text = RowAt(content.Texts, number - 1);
    return text ? TextListForm(*text) : std::string();
}

std::string Position(const BriefingInstruction& instruction)
{
    return "X: " + std::to_string(instruction.X) + ",   Y: " + std::to_string(instruction.Y);
}

} // namespace

std::string SecondsText(std::uint16_t ticks)
{
    std::string text = std::to_string(ticks / 10);
    if (ticks % 10 != 0)
        text += "." + std::to_string(ticks % 10);
    return text;
}

std::string DisplayLine(const BriefingInstruction& instruction, const BriefingContent& content,
                        const std::vector<std::string>& titles)
{
    if (instruction.Time == EndTime)
        return "<end marker>";
    const std::string time = SecondsText(instruction.Time);
    // The longest time, 65535 ticks, reads "6553.5", whose 6 characters are the table's last
    // index; "1.5" has 3 and gets 9 spaces.
    std::string line = time + std::string(TimePadding[std::min(time.size(), std::size(TimePadding) - 1)], ' ') +
                       InstructionOf(instruction.Code).Name;
    const std::uint16_t code = instruction.Code;
    if (code == WaitForClickCode) {
        line += "        -------------------------------------------"
                "------------------------------------------------------";
    } else if (code == TitleTextCode) {
        line += std::string(11, ' ') + Quoted(TextOf(content, instruction.Arg), TitleShown);
    } else if (code == BriefingTextCode) {
        line += std::string(6, ' ') + Quoted(TextOf(content, instruction.Arg), TextShown);
    } else if (code == MoveMapCode || code == ZoomMapCode) {
        line += "        " + Position(instruction);
    } else if (code >= FirstBoxCode && code <= LastBoxCode) {
        // Unlike a text number, this argument is a row counted from 0.
        if (ValidRow(instruction.Arg, titles))
            line += "        " + titles[static_cast<std::size_t>(instruction.Arg)];
        else
            line += "        FG#" + std::to_string(instruction.Arg) + " (Does not exist)";
    } else if (code >= FirstTagCode && code <= LastTagCode) {
        // An unknown tag leaves the quotes empty but keeps the position.
        const bool known = ValidRow(instruction.Arg, content.Tags);
        line += std::string(6, ' ') + '"' + (known ? content.Tags[static_cast<std::size_t>(instruction.Arg)] : "") +
                "\"    at    " + Position(instruction);
    }
    return line;
}

} // namespace norvik
