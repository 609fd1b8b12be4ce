#pragma once

#include "briefing/BriefingDocument.h"
#include "briefing/BriefingInstructions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvik {

// The parameter choice box of tab "Page" and of the preview's insert controls: what it
// offers for an instruction, the item it shows and what a choice stores, as the
// instruction table's choice column says.

// The text list's lines, one per text.
std::vector<std::string> TextListForms(const BriefingContent& content);

// The items a choice offers: texts numbered from 1; flight groups (by their titles) and
// tags numbered from 0; the zoom presets.
std::vector<std::string> ChoiceItems(ParamChoice choice, const BriefingContent& content,
                                     const std::vector<std::string>& fgTitles);

struct ParameterBox {
    std::vector<std::string> Items;
    int Shown = -1; // -1: no item shown
};

// The box for the instruction: the text, boxed flight group or tag its Arg names, the
// first zoom preset, and no item for a flight group to centre on.
ParameterBox ParameterBoxOf(const BriefingInstruction& instruction, const BriefingContent& content,
                            const std::vector<std::string>& fgTitles);

// What choosing the item stores as Arg: a text's number, a flight group's or a tag's index.
std::int16_t ChosenArg(ParamChoice choice, int item);

// A choice in the box on the selected instruction, one step: the Arg it names; the
// position in the current page's coordinate set of the flight group to centre on; a zoom
// preset's factor as X (and Y), which joins the typing of X. Items beyond the lists are
// refused.
void ChooseParameter(BriefingDocument& document, int item);

// What the "X :" and "Y :" boxes hold as a coordinate: empty and "-" stand for 0; any other
// text must be a whole number, spaces about it allowed, and is kept within a word's range.
// Nothing for a text that is no number.
std::optional<std::int16_t> TypedCoordinate(std::string_view text);

} // namespace norvik
