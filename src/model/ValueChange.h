#pragma once

#include <cstddef>
#include <optional>

namespace norvik {

// What one undo step did to a single value (a mission's header, a briefing's settings):
// its value before the first change and after the last, kept only when they differ.
template <typename Value> class ValueChange {
public:
    // The value to change in place; the first call keeps what it was.
    Value& Change(Value& value)
    {
        if (!before_)
            before_ = value;
        return value;
    }

    // At the end of the gesture: the value after, or nothing kept when it came back.
    void Finish(const Value& value)
    {
        if (before_ && *before_ != value)
            after_ = value;
        else
            before_.reset();
    }

    // A later step of the same run of typing joins this one.
    void Merge(ValueChange&& later)
    {
        if (later.after_) {
            if (!before_)
                before_ = std::move(later.before_);
            after_ = std::move(later.after_);
        }
        if (before_ && after_ && *before_ == *after_) {
            before_.reset();
            after_.reset();
        }
    }

    // Puts the value back; also before Finish, for a cancelled gesture.
    void Undo(Value& value) const
    {
        if (before_)
            value = *before_;
    }
    void Redo(Value& value) const
    {
        if (after_)
            value = *after_;
    }

    bool Empty() const { return !after_; }
    std::size_t Bytes() const { return after_ ? 2 * sizeof(Value) : 0; }

private:
    std::optional<Value> before_;
    std::optional<Value> after_;
};

} // namespace norvik
