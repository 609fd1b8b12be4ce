/*
 * Inserts an instruction in two steps: BeginButtonInsert puts a fresh one in the list, and
 * FinishInsert fills in what the user chose and commits it. Between the two, the document's open
 * gesture and selected row are the only record of which instruction is meant, so moving the
 * selection would redirect the later steps. PlaceTag may run in between any number of times, as it
 * changes the instruction without committing.
 */
#include "briefing/BriefingInserts.h"

#include "briefing/BriefingInstructions.h"
#include "briefing/BriefingPageEdits.h"
#include "briefing/BriefingParameters.h"
#include "briefing/BriefingPlayback.h"
#include "briefing/BriefingTransform.h"

#include <algorithm>

namespace norvik {

namespace {

// The open insert's row: the selected one.
BriefingInstruction* InsertedInstruction(BriefingDocument& document)
{
    // The negative test must precede the cast, which would turn -1 into a huge index. The returned
    // pointer leads into the document's list, so it must not be kept across a change of the list's
    // length.
    const int row = document.SelectedInstruction();
    if (!document.InGesture() || row < 0 || static_cast<std::size_t>(row) >= document.Instructions().size())
        return nullptr;
    return &document.ChangeInstructions()[static_cast<std::size_t>(row)];
}

} // namespace

// The new row takes the time of the row before it, which keeps the times in order: at row 3 it
// gets the time of row 2. Row 0, or no selection, gives time 0, and a row equal to the list's
// length appends.
InsertPlace PageInsertPlace(const BriefingDocument& document)
{
    const std::vector<BriefingInstruction>& instructions = document.Instructions();
    const auto row = static_cast<std::size_t>(std::max(0, document.SelectedInstruction()));
    const bool below = row > 0 && row <= instructions.size();
    return {row, below ? instructions[row - 1].Time : std::uint16_t{0}};
}

InsertPlace PreviewInsertPlace(const BriefingPlayback& playback)
{
    // Clamped before the cast, since a time outside the range would otherwise wrap in 16 bits.
    return {playback.InsertRow(),
            static_cast<std::uint16_t>(std::clamp(playback.CurrentTime(), 0, int{MaxInstructionTime}))};
}

std::optional<BriefingInstruction> BeginButtonInsert(BriefingDocument& document, std::uint16_t code, InsertPlace place,
                                                     Prompts& prompts)
{
    const std::vector<BriefingInstruction>& instructions = document.Instructions();
    // The first box or tag code stands for the whole family, and the code actually inserted is one
    // found free at this row.
    if (code == FirstBoxCode)
        code = NextFreeBoxCode(instructions, place.Row, prompts);
    else if (code == FirstTagCode)
        code = NextFreeTagCode(instructions, place.Row, prompts);
    const BriefingInstruction instruction = NewInstruction(code, place.Time);
    if (!BeginInsert(document, place.Row, instruction, prompts))
        return std::nullopt;
    return instruction;
}

bool ChoosesItem(InsertMode mode)
{
    return mode == InsertMode::Text || mode == InsertMode::Box || mode == InsertMode::Tag;
}

bool FinishInsert(BriefingDocument& document, const InsertChoices& choices)
{
    BriefingInstruction* instruction = InsertedInstruction(document);
    if (!instruction)
        return false;
    const InstructionKind kind = InstructionOf(instruction->Code);
    // Modes not handled by these branches commit the instruction with the values it already has.
    if (kind.Insert == InsertMode::Zoom) {
        // Both axes get the same zoom.
        instruction->X = instruction->Y = static_cast<std::int16_t>(choices.View.Zoom);
    } else if (kind.Insert == InsertMode::MoveMap) {
        const Point centre = PanCentre(choices.View.Pan, choices.View.Zoom, choices.ScreenScale);
        instruction->X = static_cast<std::int16_t>(centre.X);
        instruction->Y = static_cast<std::int16_t>(centre.Y);
    } else if (ChoosesItem(kind.Insert)) {
        // No selection, a negative item, counts as the first one.
        instruction->Arg = ChosenArg(kind.Choice, std::max(0, choices.Item));
    }
    return document.Commit();
}

void PlaceTag(BriefingDocument& document, MapPoint point, int item)
{
    BriefingInstruction* tag = InsertedInstruction(document);
    if (!tag)
        return;
    // The point stays through FinishInsert, which for the Tag mode sets only Arg again, from its
    // own choices.
    tag->X = static_cast<std::int16_t>(point.X);
    tag->Y = static_cast<std::int16_t>(point.Y);
    tag->Arg = ChosenArg(ParamChoice::Tag, std::max(0, item));
}

} // namespace norvik
