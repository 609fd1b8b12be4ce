/*
 * Carries out the edits of the briefing page and its selected instruction. Each one first checks
 * that the page or row exists and the change is allowed, then opens a gesture with Begin, changes
 * the record and commits, so a refused edit opens no gesture. BeginInsert is the exception: it
 * leaves its gesture open for the caller to end. The last instruction row is kept as the end
 * marker's, and moving and deleting leave it in place.
 */
#include "briefing/BriefingPageEdits.h"

#include "briefing/BriefingEdits.h"
#include "briefing/BriefingFile.h"
#include "briefing/BriefingInstructions.h"
#include "model/RowIndex.h"
#include "seams/Prompts.h"

#include <algorithm>
#include <utility>

namespace norvik {

namespace {

constexpr std::size_t LeastCoordSetChoices = 2;

// Opens the instructions for change, so it is called only after Begin; HasSelectedInstruction is
// the check to use before that. Null when no valid row is selected.
BriefingInstruction* SelectedInstruction(BriefingDocument& document)
{
    const int row = document.SelectedInstruction();
    if (!ValidRow(row, document.Instructions()))
        return nullptr;
    return &document.ChangeInstructions()[static_cast<std::size_t>(row)];
}

bool HasSelectedInstruction(const BriefingDocument& document)
{
    const int row = document.SelectedInstruction();
    return document.CurrentPage() < document.Content().Pages.size() && ValidRow(row, document.Instructions());
}

// The row is checked before Begin, so the pointer from SelectedInstruction can be used without a
// further test. The merge key goes to Begin unchanged.
template <typename Edit>
void EditSelectedInstruction(BriefingDocument& document, const char* label, const char* mergeKey, Edit edit)
{
    if (!HasSelectedInstruction(document))
        return;
    document.Begin(label, mergeKey);
    edit(*SelectedInstruction(document));
    document.Commit();
}

template <typename Edit>
void EditCurrentPage(BriefingDocument& document, const char* label, const char* mergeKey, Edit edit)
{
    if (document.CurrentPage() >= document.Content().Pages.size())
        return;
    document.Begin(label, mergeKey);
    edit(document.ChangePage(document.CurrentPage()));
    document.Commit();
}

std::string Quoted(const std::string& text, const char* what)
{
    return "'" + text + "' is not a valid " + what + " value";
}

} // namespace

void StepPage(BriefingDocument& document, int step)
{
    const std::size_t pages = document.Content().Pages.size();
    if (pages == 0)
        return;
    const std::size_t current = document.CurrentPage();
    // Wraps at both ends: with 3 pages, a step back from page 0 gives (0 + 3 - 1) % 3 = 2. Adding
    // the page count first keeps the unsigned value from going below zero. Only the sign of the
    // step counts, and 0 goes forward.
    document.ShowPage(step < 0 ? (current + pages - 1) % pages : (current + 1) % pages);
}

bool FullTextPageShown(const BriefingDocument& document)
{
    const std::vector<BriefingPage>& pages = document.Content().Pages;
    return document.CurrentPage() < pages.size() && pages[document.CurrentPage()].PageType == FullTextPageType;
}

bool DeleteCurrentPage(BriefingDocument& document, Prompts& prompts)
{
    const std::size_t pages = document.Content().Pages.size();
    // The only page cannot be deleted, which also keeps pages - 2 below from wrapping.
    if (pages < 2)
        return false;
    const std::size_t current = document.CurrentPage();
    if (prompts.AskBox("Delete Page " + std::to_string(current + 1) + " - Are you sure?", AskMode::YesNo) !=
        Answer::Yes)
        return false;
    document.Begin("Delete Current Page");
    document.ErasePage(current);
    // After the erase the last index is pages - 2. Deleting the last of 3 pages shows min(2, 1) =
    // 1, while deleting an earlier one shows the page that moved into its place.
    document.ShowPage(std::min(current, pages - 2));
    document.Commit();
    return true;
}

void SetPageType(BriefingDocument& document, std::uint16_t pageType)
{
    EditCurrentPage(document, "Page Type", "", [&](BriefingPage& page) { page.PageType = pageType; });
}

void SetCoordSet(BriefingDocument& document, std::uint16_t coordSet)
{
    if (coordSet >= MaxCoordSets)
        return;
    EditCurrentPage(document, "Coordinate Set", "", [&](BriefingPage& page) { page.CoordSet = coordSet; });
}

// The largest of three needs: the least number offered, the sets that would be written, and enough
// to include the current page's own set. A page on set 3 needs 4 choices, as sets count from 0.
// MaxCoordSets caps the result.
std::size_t CoordSetChoices(const BriefingDocument& document)
{
    const BriefingContent& content = document.Content();
    std::size_t sets = std::max<std::size_t>(LeastCoordSetChoices, CoordSetsToWrite(content));
    if (document.CurrentPage() < content.Pages.size())
        sets = std::max<std::size_t>(sets, content.Pages[document.CurrentPage()].CoordSet + 1u);
    return std::min(sets, MaxCoordSets);
}

std::string NotFloatMessage(const std::string& text) { return Quoted(text, "floating point"); }

std::string NotIntegerMessage(const std::string& text) { return Quoted(text, "integer"); }

void SetRunningTime(BriefingDocument& document, std::uint16_t ticks)
{
    EditCurrentPage(document, "Total Running Time", "RunningTime",
                    [&](BriefingPage& page) { page.RunningTime = ticks; });
}

bool SetInstructionCode(BriefingDocument& document, std::uint16_t code)
{
    // Code 0 is refused because DecodePage would read it back as the end instruction, and the end
    // marker can neither be chosen here nor be replaced.
    if (!HasSelectedInstruction(document) || code == 0 || code == EndMarkerCode)
        return false;
    const BriefingInstruction& shown =
        document.Instructions()[static_cast<std::size_t>(document.SelectedInstruction())];
    if (shown.Code == EndMarkerCode || shown.Code == code)
        return false;
    document.Begin("Change Instruction");
    BriefingInstruction& instruction = *SelectedInstruction(document);
    // Arg, X and Y keep their values, even those the new code does not use; EncodePage leaves
    // unused ones out of the page.
    instruction.Code = code;
    // The end instruction carries time 9999, the same pair DecodePage makes from a code word 0.
    if (code == EndInstructionCode)
        instruction.Time = EndTime;
    return document.Commit();
}

void SetInstructionArg(BriefingDocument& document, std::int16_t arg)
{
    EditSelectedInstruction(document, "Change Parameter", "",
                            [&](BriefingInstruction& instruction) { instruction.Arg = arg; });
}

void SetInstructionX(BriefingDocument& document, std::int16_t x)
{
    EditSelectedInstruction(document, "Change X", "InstructionX", [&](BriefingInstruction& instruction) {
        instruction.X = x;
        // A zoom shows only X, so Y must be set with it: entering 48 stores 48 in both.
        if (InstructionOf(instruction.Code).YFollowsX)
            instruction.Y = x;
    });
}

void SetInstructionY(BriefingDocument& document, std::int16_t y)
{
    EditSelectedInstruction(document, "Change Y", "InstructionY",
                            [&](BriefingInstruction& instruction) { instruction.Y = y; });
}

// Sets both in one gesture, and unlike SetInstructionX it takes Y as given, whatever the code.
void SetInstructionXY(BriefingDocument& document, std::int16_t x, std::int16_t y)
{
    EditSelectedInstruction(document, "Change Position", "", [&](BriefingInstruction& instruction) {
        instruction.X = x;
        instruction.Y = y;
    });
}

bool MoveInstruction(BriefingDocument& document, bool up)
{
    if (!HasSelectedInstruction(document))
        return false;
    const std::size_t row = static_cast<std::size_t>(document.SelectedInstruction());
    const std::size_t count = document.Instructions().size();
    // The last row is the end marker's: it never moves, and nothing goes below it.
    if (up ? row == 0 || row + 1 >= count : row + 2 >= count)
        return false;
    const std::size_t other = up ? row - 1 : row + 1;
    document.Begin(up ? "Move Instruction up" : "Move Instruction down");
    std::vector<BriefingInstruction>& instructions = document.ChangeInstructions();
    // The times are exchanged first and then the whole rows, so each time stays at its place and
    // only the rest moves: A at 10, B at 20 becomes B at 10, A at 20. Without this step the list
    // would no longer be in time order.
    std::swap(instructions[row].Time, instructions[other].Time);
    std::swap(instructions[row], instructions[other]);
    document.SelectInstruction(static_cast<int>(other));
    return document.Commit();
}

bool DeleteInstruction(BriefingDocument& document, bool confirmDeletes, Prompts& prompts)
{
    if (!HasSelectedInstruction(document))
        return false;
    const std::size_t row = static_cast<std::size_t>(document.SelectedInstruction());
    // The last row is never deleted, so the list cannot become empty and size() - 1 below cannot
    // wrap. The selection then rests on the row that followed the deleted one.
    if (row + 1 >= document.Instructions().size())
        return false;
    if (confirmDeletes && prompts.AskBox("Delete Current Instruction - Are You Sure?", AskMode::YesNo) != Answer::Yes)
        return false;
    document.Begin("Delete Current Instruction");
    std::vector<BriefingInstruction>& instructions = document.ChangeInstructions();
    instructions.erase(instructions.begin() + static_cast<std::ptrdiff_t>(row));
    document.SelectInstruction(static_cast<int>(std::min(row, instructions.size() - 1)));
    return document.Commit();
}

// A zoom starts with both factors at 32, the default preset, and a text instruction with text 1,
// as texts are numbered from 1. Other parameters keep the record's defaults.
BriefingInstruction NewInstruction(std::uint16_t code, std::uint16_t time)
{
    BriefingInstruction instruction;
    instruction.Time = time;
    instruction.Code = code;
    if (code == ZoomMapCode)
        instruction.X = instruction.Y = 32;
    if (code == TitleTextCode || code == BriefingTextCode)
        instruction.Arg = 1;
    return instruction;
}

// On true the gesture is still open with the new row selected, and the caller must commit or
// cancel it. On false nothing was begun.
bool BeginInsert(BriefingDocument& document, std::size_t row, const BriefingInstruction& instruction, Prompts& prompts)
{
    if (document.CurrentPage() >= document.Content().Pages.size())
        return false;
    // Counts the words the page would take when encoded, so EncodePage will not refuse it later:
    // 398 words plus a title text of 3 exceeds 400.
    if (EncodedWords(document.Instructions()) + InstructionWords(instruction) > MaxPageWords) {
        prompts.InfoBox(PageFullMessage);
        return false;
    }
    document.Begin("Insert " + InstructionOf(instruction.Code).Name);
    std::vector<BriefingInstruction>& instructions = document.ChangeInstructions();
    // A row past the end is brought back to the end, where the instruction is appended.
    const std::size_t at = std::min(row, instructions.size());
    instructions.insert(instructions.begin() + static_cast<std::ptrdiff_t>(at), instruction);
    document.SelectInstruction(static_cast<int>(at));
    return true;
}

} // namespace norvik
