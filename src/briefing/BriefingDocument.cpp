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
}

BriefingSaved BriefingDocument::SaveAs(const std::string& path)
{
    BriefingSaved saved = SaveBriefingFile(path, content_);
    if (saved.Error)
        return saved;
    name_ = path;
    history_.MarkSaved();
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
    if (!gesture_)
        history_.BreakMerge();
    PutPlace({page, 0, place_.SelectedMapFG});
}

void BriefingDocument::SelectInstruction(int row)
{
    if (!gesture_)
        history_.BreakMerge();
    place_.SelectedInstruction = row;
}

void BriefingDocument::SelectMapFG(int row)
{
    if (!gesture_)
        history_.BreakMerge();
    place_.SelectedMapFG = row;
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
    step.MapFGs.Finish(content_.MapFGs);
    step.Pages.Finish(content_.Pages);
    step.Texts.Finish(content_.Texts);
    step.Tags.Finish(content_.Tags);
    step.Settings.Finish(content_.Settings);
    step.After = place_;
    if (step.Empty())
        return false;
    history_.Push(std::move(step));
    ++revision_;
    return true;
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
    instructionsChanged_ = false;
    step.MapFGs.Finish(content_.MapFGs);
    step.Pages.Finish(content_.Pages);
    step.Texts.Finish(content_.Texts);
    step.Tags.Finish(content_.Tags);
    UndoChanges(step);
    PutPlace(step.Before);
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
    return true;
}

bool BriefingDocument::Undo() { return !gesture_ && Apply(history_.StepBack(), true); }

bool BriefingDocument::Redo() { return !gesture_ && Apply(history_.StepForward(), false); }

} // namespace norvik
