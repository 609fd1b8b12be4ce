#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>

namespace norvik {

// The undo and redo steps of one document and where it was last read or saved. A Step
// has Label, MergeKey, Bytes(), Empty() and Merge(Step&&). A step pushed with the merge key
// of the step before it, while the run of typing is open, joins that step. The oldest steps
// go first once the steps hold more than the budget; the newest always stays.
template <typename Step> class UndoHistory {
public:
    explicit UndoHistory(std::size_t budget) : budget_(budget) { }

    void Push(Step step)
    {
        // The steps that could have been redone are gone.
        for (std::size_t index = position_; index < steps_.size(); ++index)
            bytes_ -= steps_[index].Bytes();
        steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
        if (saved_ && *saved_ > position_)
            saved_.reset();

        if (mergeOpen_ && !step.MergeKey.empty() && !steps_.empty() && steps_.back().MergeKey == step.MergeKey) {
            Step& last = steps_.back();
            bytes_ -= last.Bytes();
            last.Merge(std::move(step));
            bytes_ += last.Bytes();
            // Typed and taken back again: the run changed nothing.
            if (last.Empty()) {
                bytes_ -= last.Bytes();
                steps_.pop_back();
                --position_;
            }
        } else {
            bytes_ += step.Bytes();
            steps_.push_back(std::move(step));
            ++position_;
        }
        mergeOpen_ = true;
        while (steps_.size() > 1 && bytes_ > budget_) {
            bytes_ -= steps_.front().Bytes();
            steps_.pop_front();
            --position_;
            if (saved_)
                saved_ = *saved_ == 0 ? std::nullopt : std::optional<std::size_t>(*saved_ - 1);
        }
    }

    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < steps_.size(); }
    std::string UndoLabel() const { return CanUndo() ? steps_[position_ - 1].Label : std::string(); }
    std::string RedoLabel() const { return CanRedo() ? steps_[position_].Label : std::string(); }

    // The step to take back, or nothing; the history then stands before it.
    const Step* StepBack()
    {
        if (!CanUndo())
            return nullptr;
        mergeOpen_ = false;
        return &steps_[--position_];
    }
    // The step to do again, or nothing; the history then stands after it.
    const Step* StepForward()
    {
        if (!CanRedo())
            return nullptr;
        mergeOpen_ = false;
        return &steps_[position_++];
    }

    // A new history: what stands now is what the file holds.
    void Clear()
    {
        steps_.clear();
        position_ = 0;
        saved_ = 0;
        bytes_ = 0;
        mergeOpen_ = false;
    }
    void MarkSaved()
    {
        saved_ = position_;
        mergeOpen_ = false;
    }
    bool AtSavedState() const { return saved_ == position_; }
    // Another control was used: the next step does not join the one before.
    void BreakMerge() { mergeOpen_ = false; }

    std::size_t Bytes() const { return bytes_; }
    std::size_t StepCount() const { return steps_.size(); }

private:
    std::size_t budget_;
    std::deque<Step> steps_;
    std::size_t position_ = 0;
    // Where the file was read or saved; none once that state can no longer be reached.
    std::optional<std::size_t> saved_ = 0;
    std::size_t bytes_ = 0;
    bool mergeOpen_ = false;
};

} // namespace norvik
