/*
 * Holds the briefing being edited and turns gestures into undo steps. Record changes go through
 * the open gesture's step, which notes them for undo and redo. Instructions are edited in a
 * decoded working list of the current page, and CloseGesture encodes that list back when the
 * gesture commits. PutPlace decodes the list again whenever a page is shown or a place is put
 * back, so content_ must be up to date before it runs. Follow turns a finished step into the
 * description of what the views have to refresh.
 */
#include "briefing/BriefingDocument.h"

#include "briefing/BriefingInstructions.h"
#include "model/SafeFile.h"

#include <cassert>
#include <utility>

namespace norvik {

namespace {

// A page's instructions as the list shows them: decoded, in time order.
std::vector<BriefingInstruction> ShownInstructions(const BriefingPage& page)
{
    std::vector<BriefingInstruction> instructions = DecodePage(page);
    // SortInstructions moves a selected row along with its instruction; no selection matters here,
    // so it gets a dummy.
    int unused = 0;
    SortInstructions(instructions, unused);
    return instructions;
}

} // namespace

std::size_t BriefingStep::Bytes() const
{
    // An estimate from reserved capacity rather than length, since the capacity is what the
    // strings hold on to.
    return sizeof(BriefingStep) + Label.capacity() + MergeKey.capacity() + MapFGs.Bytes() + Pages.Bytes() +
           Texts.Bytes() + Tags.Bytes() + Settings.Bytes();
}

bool BriefingStep::Empty() const
{
    // The places are left out: a step that only moved the selection or the page counts as empty.
    return MapFGs.Empty() && Pages.Empty() && Texts.Empty() && Tags.Empty() && Settings.Empty();
}

void BriefingStep::Merge(BriefingStep&& later)
{
    MapFGs.Merge(std::move(later.MapFGs));
    Pages.Merge(std::move(later.Pages));
    Texts.Merge(std::move(later.Texts));
    Tags.Merge(std::move(later.Tags));
    Settings.Merge(std::move(later.Settings));
    // Before, Label and MergeKey stay those of the earlier step, so undoing the merged step
    // returns to where the first one began.
    After = later.After;
}

BriefingDocument::BriefingDocument(BriefingContent content, std::string name) : EditDocument(HistoryBudget)
{
    Replace(std::move(content), std::move(name));
}

std::optional<FileError> BriefingDocument::Read(const std::string& path)
{
    BriefingRead read = LoadBriefingFile(path);
    // Returns before Replace, so a failed read leaves content, name and history alone.
    if (!read.Content)
        return read.Error;
    Replace(std::move(*read.Content), path);
    return std::nullopt;
}

void BriefingDocument::Replace(BriefingContent content, std::string name)
{
    assert(!InGesture() && "a gesture is open");
    content_ = std::move(content);
    name_ = std::move(name);
    // Must follow the new content_, because it decodes page 0 from it. A briefing without pages
    // gets an empty instruction list.
    PutPlace({});
    BriefingChange change;
    change.Replaced = true;
    NewHistory(change);
}

BriefingSaved BriefingDocument::SaveAs(const std::string& path)
{
    BriefingSaved saved = SaveBriefingFile(path, content_);
    // After a failed write the old name stays and the document is not marked saved.
    if (saved.Error)
        return saved;
    name_ = path;
    MarkSaved();
    return saved;
}

BriefingSaved BriefingDocument::Save() { return SaveAs(name_); }

void BriefingDocument::PutPlace(const BriefingPlace& place)
{
    // Raised even when the place is the same, since the records under it may have changed.
    ++revision_;
    place_ = place;
    instructions_.clear();
    if (place_.CurrentPage < content_.Pages.size())
        instructions_ = ShownInstructions(content_.Pages[place_.CurrentPage]);
}

void BriefingDocument::ShowPage(std::size_t page)
{
    // Goes to the first row and keeps the selected map flight group, which does not depend on the
    // page.
    PutPlace({page, 0, place_.SelectedMapFG});
    BriefingChange change;
    change.Instructions = true;
    PlaceMoved(change);
}

void BriefingDocument::SelectInstruction(int row)
{
    // The revision stays as it is: a selection does not alter what the page plays. The row is not
    // range-checked here.
    place_.SelectedInstruction = row;
    PlaceMoved({});
}

void BriefingDocument::SelectMapFG(int row)
{
    place_.SelectedMapFG = row;
    PlaceMoved({});
}

std::vector<BriefingInstruction>& BriefingDocument::ChangeInstructions()
{
    assert(InGesture() && place_.CurrentPage < content_.Pages.size());
    // The caller edits the working list, not the page record; this flag makes CloseGesture compare
    // and encode it.
    instructionsChanged_ = true;
    return instructions_;
}

// Like the other record changes below, this passes the live list through the open gesture's step.
// Writing to content_ directly would leave nothing to undo.
BriefingPage& BriefingDocument::ChangePage(std::size_t index) { return Gesture().Pages.Change(content_.Pages, index); }

void BriefingDocument::InsertPage(std::size_t index, BriefingPage page)
{
    Gesture().Pages.Insert(content_.Pages, index, std::move(page));
}

void BriefingDocument::ErasePage(std::size_t index) { Gesture().Pages.Erase(content_.Pages, index); }

BriefingMapFG& BriefingDocument::ChangeMapFG(std::size_t row) { return Gesture().MapFGs.Change(content_.MapFGs, row); }

void BriefingDocument::InsertMapFG(std::size_t row, BriefingMapFG fg)
{
    Gesture().MapFGs.Insert(content_.MapFGs, row, std::move(fg));
}

void BriefingDocument::EraseMapFG(std::size_t row) { Gesture().MapFGs.Erase(content_.MapFGs, row); }

BriefingText& BriefingDocument::ChangeText(std::size_t index) { return Gesture().Texts.Change(content_.Texts, index); }

std::string& BriefingDocument::ChangeTag(std::size_t index) { return Gesture().Tags.Change(content_.Tags, index); }

BriefingSettings& BriefingDocument::ChangeSettings() { return Gesture().Settings.Change(content_.Settings); }

bool BriefingDocument::CloseGesture()
{
    // Sorting comes before the comparison because ShownInstructions is sorted too. An instruction
    // moved from time 50 to 80 and back within one gesture therefore compares equal, and the page
    // is not rewritten.
    SortInstructions(instructions_, place_.SelectedInstruction);
    // A list that came back to what the page shows leaves the page as it was read.
    if (instructionsChanged_ && instructions_ != ShownInstructions(content_.Pages[place_.CurrentPage])) {
        // Encoding goes into a copy, so instructions that do not fit leave the page record
        // untouched. This return also leaves instructionsChanged_ set, which lets Follow report
        // the list as changed.
        BriefingPage page = content_.Pages[place_.CurrentPage];
        if (!EncodePage(instructions_, page))
            return false;
        ChangePage(place_.CurrentPage) = page;
    }
    instructionsChanged_ = false;
    return true;
}

void BriefingDocument::Finish(BriefingStep& step)
{
    step.MapFGs.Finish(content_.MapFGs);
    step.Pages.Finish(content_.Pages);
    step.Texts.Finish(content_.Texts);
    step.Tags.Finish(content_.Tags);
    step.Settings.Finish(content_.Settings);
}

void BriefingDocument::Revert(const BriefingStep& step)
{
    // Only the records go back here; the place and the decoded instructions are left to PutPlace.
    // Reapply divides the work the same way.
    step.MapFGs.Undo(content_.MapFGs);
    step.Pages.Undo(content_.Pages);
    step.Texts.Undo(content_.Texts);
    step.Tags.Undo(content_.Tags);
    step.Settings.Undo(content_.Settings);
}

void BriefingDocument::Reapply(const BriefingStep& step)
{
    step.MapFGs.Redo(content_.MapFGs);
    step.Pages.Redo(content_.Pages);
    step.Texts.Redo(content_.Texts);
    step.Tags.Redo(content_.Tags);
    step.Settings.Redo(content_.Settings);
}

// What the views show again after the step; the instruction list follows the page shown,
// the page records and a cancelled edit of the list. A step made counts as a change to
// what the page plays.
BriefingChange BriefingDocument::Follow(const BriefingStep& step, StepTaken taken)
{
    // PutPlace raises the count itself, so only a made step is counted here, and only if it
    // touched records.
    if (taken == StepTaken::Made && !step.Empty())
        ++revision_;
    BriefingChange change;
    change.MapFGs = !step.MapFGs.Empty();
    change.MapFGList = step.MapFGs.HasStructure();
    change.Pages = !step.Pages.Empty();
    change.PageList = step.Pages.HasStructure();
    // The flag covers a cancelled edit of the list, where neither the page records nor the current
    // page need differ.
    change.Instructions = change.Pages || step.Before.CurrentPage != step.After.CurrentPage || instructionsChanged_;
    change.Texts = !step.Texts.Empty();
    change.Tags = !step.Tags.Empty();
    change.Settings = !step.Settings.Empty();
    change.Place = step.Before != step.After;
    // Cleared here as well as in CloseGesture, because a cancelled gesture can arrive with the
    // flag still set.
    instructionsChanged_ = false;
    return change;
}

} // namespace norvik
