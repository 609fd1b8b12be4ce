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
    int unused = 0;
    SortInstructions(instructions, unused);
    return instructions;
}

} // namespace

std::size_t BriefingStep::Bytes() const
{
    return sizeof(BriefingStep) + Label.capacity() + MergeKey.capacity() + MapFGs.Bytes() + Pages.Bytes() +
           Texts.Bytes() + Tags.Bytes() + Settings.Bytes();
}

bool BriefingStep::Empty() const
{
    return MapFGs.Empty() && Pages.Empty() && Texts.Empty() && Tags.Empty() && Settings.Empty();
}

void BriefingStep::Merge(BriefingStep&& later)
{
    MapFGs.Merge(std::move(later.MapFGs));
    Pages.Merge(std::move(later.Pages));
    Texts.Merge(std::move(later.Texts));
    Tags.Merge(std::move(later.Tags));
    Settings.Merge(std::move(later.Settings));
    After = later.After;
}

BriefingDocument::BriefingDocument(BriefingContent content, std::string name)
{
    Replace(std::move(content), std::move(name));
}

void BriefingDocument::AddViews(BriefingViews& views) { views_.push_back(&views); }

void BriefingDocument::RemoveViews(BriefingViews& views) { std::erase(views_, &views); }

void BriefingDocument::Tell(const BriefingChange& change)
{
    if (!change.Any())
        return;
    for (BriefingViews* views : views_)
        views->ShowChange(change);
}

// What the views show again after the step; the instruction list follows the page shown
// and the page records.
BriefingChange BriefingDocument::ChangeOf(const BriefingStep& step) const
{
    BriefingChange change;
    change.MapFGs = !step.MapFGs.Empty();
    change.MapFGList = step.MapFGs.HasStructure();
    change.Pages = !step.Pages.Empty();
    change.PageList = step.Pages.HasStructure();
    change.Instructions = change.Pages || step.Before.CurrentPage != step.After.CurrentPage;
    change.Texts = !step.Texts.Empty();
    change.Tags = !step.Tags.Empty();
    change.Settings = !step.Settings.Empty();
    change.Place = step.Before != step.After;
    return change;
}

std::optional<FileError> BriefingDocument::Read(const std::string& path)
{
    BriefingRead read = LoadBriefingFile(path);
    if (!read.Content)
        return read.Error;
    Replace(std::move(*read.Content), path);
    return std::nullopt;
}

void BriefingDocument::Replace(BriefingContent content, std::string name)
{
    assert(!gesture_ && "a gesture is open");
    content_ = std::move(content);
    name_ = std::move(name);
    history_.Clear();
    PutPlace({});
    BriefingChange change;
    change.Replaced = true;
    change.History = true;
    Tell(change);
}

BriefingSaved BriefingDocument::SaveAs(const std::string& path)
{
    BriefingSaved saved = SaveBriefingFile(path, content_);
    if (saved.Error)
        return saved;
    name_ = path;
    history_.MarkSaved();
    BriefingChange change;
    change.History = true;
    Tell(change);
    return saved;
}

BriefingSaved BriefingDocument::Save() { return SaveAs(name_); }

void BriefingDocument::PutPlace(const BriefingPlace& place)
{
    ++revision_;
    place_ = place;
    instructions_.clear();
    if (place_.CurrentPage < content_.Pages.size())
        instructions_ = ShownInstructions(content_.Pages[place_.CurrentPage]);
}

void BriefingDocument::ShowPage(std::size_t page)
{
    PutPlace({page, 0, place_.SelectedMapFG});
    if (gesture_)
        return;
    history_.BreakMerge();
    BriefingChange change;
    change.Place = true;
    change.Instructions = true;
    Tell(change);
}

void BriefingDocument::SelectInstruction(int row)
{
    place_.SelectedInstruction = row;
    if (gesture_)
        return;
    history_.BreakMerge();
    BriefingChange change;
    change.Place = true;
    Tell(change);
}

void BriefingDocument::SelectMapFG(int row)
{
    place_.SelectedMapFG = row;
    if (gesture_)
        return;
    history_.BreakMerge();
    BriefingChange change;
    change.Place = true;
    Tell(change);
}

void BriefingDocument::Begin(std::string label, std::string mergeKey)
{
    assert(!gesture_ && "a gesture is already open");
    gesture_.emplace();
    gesture_->Label = std::move(label);
    gesture_->MergeKey = std::move(mergeKey);
    gesture_->Before = place_;
    instructionsChanged_ = false;
}

std::vector<BriefingInstruction>& BriefingDocument::ChangeInstructions()
{
    assert(gesture_ && place_.CurrentPage < content_.Pages.size());
    instructionsChanged_ = true;
    return instructions_;
}

BriefingPage& BriefingDocument::ChangePage(std::size_t index) { return gesture_->Pages.Change(content_.Pages, index); }

void BriefingDocument::InsertPage(std::size_t index, BriefingPage page)
{
    gesture_->Pages.Insert(content_.Pages, index, std::move(page));
}

void BriefingDocument::ErasePage(std::size_t index) { gesture_->Pages.Erase(content_.Pages, index); }

BriefingMapFG& BriefingDocument::ChangeMapFG(std::size_t row) { return gesture_->MapFGs.Change(content_.MapFGs, row); }

void BriefingDocument::InsertMapFG(std::size_t row, BriefingMapFG fg)
{
    gesture_->MapFGs.Insert(content_.MapFGs, row, std::move(fg));
}

void BriefingDocument::EraseMapFG(std::size_t row) { gesture_->MapFGs.Erase(content_.MapFGs, row); }

BriefingText& BriefingDocument::ChangeText(std::size_t index) { return gesture_->Texts.Change(content_.Texts, index); }

std::string& BriefingDocument::ChangeTag(std::size_t index) { return gesture_->Tags.Change(content_.Tags, index); }

BriefingSettings& BriefingDocument::ChangeSettings() { return gesture_->Settings.Change(content_.Settings); }

bool BriefingDocument::Commit()
{
    assert(gesture_ && "no gesture is open");
    SortInstructions(instructions_, place_.SelectedInstruction);
    // A list that came back to what the page shows leaves the page as it was read.
    if (instructionsChanged_ && instructions_ != ShownInstructions(content_.Pages[place_.CurrentPage])) {
        BriefingPage page = content_.Pages[place_.CurrentPage];
        if (!EncodePage(instructions_, page)) {
            Cancel();
            return false;
        }
        ChangePage(place_.CurrentPage) = page;
    }
    instructionsChanged_ = false;
    BriefingStep step = std::move(*gesture_);
    gesture_.reset();
    FinishChanges(step);
    step.After = place_;
    BriefingChange change = ChangeOf(step);
    if (step.Empty()) {
        Tell(change);
        return false;
    }
    history_.Push(std::move(step));
    ++revision_;
    change.History = true;
    Tell(change);
    return true;
}

void BriefingDocument::FinishChanges(BriefingStep& step)
{
    step.MapFGs.Finish(content_.MapFGs);
    step.Pages.Finish(content_.Pages);
    step.Texts.Finish(content_.Texts);
    step.Tags.Finish(content_.Tags);
    step.Settings.Finish(content_.Settings);
}

void BriefingDocument::UndoChanges(const BriefingStep& step)
{
    step.MapFGs.Undo(content_.MapFGs);
    step.Pages.Undo(content_.Pages);
    step.Texts.Undo(content_.Texts);
    step.Tags.Undo(content_.Tags);
    step.Settings.Undo(content_.Settings);
}

void BriefingDocument::Cancel()
{
    assert(gesture_ && "no gesture is open");
    BriefingStep step = std::move(*gesture_);
    gesture_.reset();
    const bool instructionsTouched = instructionsChanged_;
    instructionsChanged_ = false;
    FinishChanges(step);
    UndoChanges(step);
    step.After = place_;
    PutPlace(step.Before);
    BriefingChange change = ChangeOf(step);
    change.Instructions = change.Instructions || instructionsTouched;
    Tell(change);
}

bool BriefingDocument::Apply(const BriefingStep* taken, bool undo)
{
    if (!taken)
        return false;
    const BriefingStep& step = *taken;
    if (undo) {
        UndoChanges(step);
    } else {
        step.MapFGs.Redo(content_.MapFGs);
        step.Pages.Redo(content_.Pages);
        step.Texts.Redo(content_.Texts);
        step.Tags.Redo(content_.Tags);
        step.Settings.Redo(content_.Settings);
    }
    PutPlace(undo ? step.Before : step.After);
    BriefingChange change = ChangeOf(step);
    change.Place = true;
    change.History = true;
    Tell(change);
    return true;
}

bool BriefingDocument::Undo() { return !gesture_ && Apply(history_.StepBack(), true); }

bool BriefingDocument::Redo() { return !gesture_ && Apply(history_.StepForward(), false); }

} // namespace norvik
