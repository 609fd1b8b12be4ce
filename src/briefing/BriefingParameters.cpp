/*
 * Translates between an instruction's stored values and the items of its choice box, in both
 * directions. The instruction's code selects a ParamChoice, which decides the items, the item
 * shown and what a choice writes back. Writing goes through the SetInstruction functions on the
 * selected instruction. TypedCoordinate stands apart and reads a typed X or Y.
 */
#include "briefing/BriefingParameters.h"

#include "briefing/BriefingLists.h"
#include "briefing/BriefingPageEdits.h"
#include "briefing/BriefingTexts.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace norvik {

std::vector<std::string> TextListForms(const BriefingContent& content)
{
    std::vector<std::string> texts;
    texts.reserve(content.Texts.size());
    for (const BriefingText& text : content.Texts)
        texts.push_back(TextListForm(text));
    return texts;
}

std::vector<std::string> ChoiceItems(ParamChoice choice, const BriefingContent& content,
                                     const std::vector<std::string>& fgTitles)
{
    switch (choice) {
    case ParamChoice::Text:
        return NumberedChoices(TextListForms(content), 1);
    case ParamChoice::CentreOnFG:
    case ParamChoice::FG:
        return NumberedChoices(fgTitles, 0);
    case ParamChoice::Tag:
        return NumberedChoices(content.Tags, 0);
    case ParamChoice::ZoomPreset:
        return ZoomPresetItems();
    case ParamChoice::None:
        break;
    }
    return {};
}

ParameterBox ParameterBoxOf(const BriefingInstruction& instruction, const BriefingContent& content,
                            const std::vector<std::string>& fgTitles)
{
    const ParamChoice choice = InstructionOf(instruction.Code).Choice;
    ParameterBox box{ChoiceItems(choice, content, fgTitles)};
    switch (choice) {
    case ParamChoice::Text:
        // Text numbers count from 1 and items from 0: Arg 3 shows item 2, and Arg 0 gives -1,
        // which shows no item.
        box.Shown = instruction.Arg - 1;
        break;
    case ParamChoice::FG:
    case ParamChoice::Tag:
        box.Shown = instruction.Arg;
        break;
    case ParamChoice::ZoomPreset:
        // The first preset is shown whatever zoom the instruction holds in X.
        box.Shown = 0;
        break;
    // Shown stays -1: the instruction stores a position, not the flight group it was taken from.
    case ParamChoice::CentreOnFG:
    case ParamChoice::None:
        break;
    }
    return box;
}

std::int16_t ChosenArg(ParamChoice choice, int item)
{
    // The inverse of Shown in ParameterBoxOf: item 2 of the texts is stored as 3, item 2 of the
    // tags as 2.
    return static_cast<std::int16_t>(choice == ParamChoice::Text ? item + 1 : item);
}

void ChooseParameter(BriefingDocument& document, int item)
{
    const int row = document.SelectedInstruction();
    const std::vector<BriefingInstruction>& instructions = document.Instructions();
    const BriefingContent& content = document.Content();
    // The page is checked as well because centring on a flight group reads the coordinate set of
    // the current page.
    if (item < 0 || row < 0 || static_cast<std::size_t>(row) >= instructions.size() ||
        document.CurrentPage() >= content.Pages.size())
        return;
    const auto index = static_cast<std::size_t>(item);
    const ParamChoice choice = InstructionOf(instructions[static_cast<std::size_t>(row)].Code).Choice;
    switch (choice) {
    case ParamChoice::Text:
    case ParamChoice::FG:
    case ParamChoice::Tag:
        SetInstructionArg(document, ChosenArg(choice, item));
        break;
    case ParamChoice::CentreOnFG: {
        const std::uint16_t set = content.Pages[document.CurrentPage()].CoordSet;
        // The set indexes the flight group's Coords, so a set at or past MaxCoordSets changes
        // nothing.
        if (index < content.MapFGs.size() && set < MaxCoordSets) {
            const MapCoords& at = content.MapFGs[index].Coords[set];
            SetInstructionXY(document, at.X, at.Y);
        }
        break;
    }
    case ParamChoice::ZoomPreset:
        if (index < ZoomPresets.size())
            SetInstructionX(document, ZoomPresets[index].Factor);
        break;
    case ParamChoice::None:
        break;
    }
}

std::optional<std::int16_t> TypedCoordinate(std::string_view text)
{
    // Tested before the trimming, so a text of spaces alone, or "-" with spaces about it, is no
    // number.
    if (text.empty() || text == "-")
        return 0;
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    // from_chars takes no leading plus. It stays in front of a minus, so that "+-5" is refused
    // instead of read as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    // 40000 becomes 32767. A number too large even for int has already failed in from_chars and
    // gives nothing.
    return static_cast<std::int16_t>(std::clamp(value, int{std::numeric_limits<std::int16_t>::min()},
                                                int{std::numeric_limits<std::int16_t>::max()}));
}

} // namespace norvik
