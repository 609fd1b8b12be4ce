#pragma once

#include <cstdint>
#include <optional>

namespace norvik {

// When one document's next recovery copy is due, in milliseconds of a steady clock. A copy
// follows a pause of Quiet after the last change, and while changes go on without a pause it
// is taken Longest after the first change it has not seen yet, so typing never writes on
// every key yet a long run of edits is not lost either.
class RecoverySchedule {
public:
    static constexpr std::int64_t Quiet = 2000;
    static constexpr std::int64_t Longest = 5000;

    // The document changed and differs from its file.
    void Changed(std::int64_t now)
    {
        if (!firstChange_)
            firstChange_ = now;
        lastChange_ = now;
    }
    // A copy of everything up to now was taken, or none is needed (the document is saved).
    void Settled() { firstChange_.reset(); }

    std::optional<std::int64_t> DueAt() const
    {
        if (!firstChange_)
            return std::nullopt;
        const std::int64_t afterPause = lastChange_ + Quiet;
        const std::int64_t latest = *firstChange_ + Longest;
        return afterPause < latest ? afterPause : latest;
    }
    bool Due(std::int64_t now) const
    {
        const std::optional<std::int64_t> due = DueAt();
        return due && now >= *due;
    }

private:
    std::optional<std::int64_t> firstChange_;
    std::int64_t lastChange_ = 0;
};

} // namespace norvik
