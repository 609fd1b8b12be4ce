#pragma once

#include "model/RecoverySchedule.h"
#include "model/RecoverySource.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace norvik {

// One piece of work on this process's recovery copies: a copy to write (Take encodes it) or,
// with no Take, the copy of that kind to remove. The jobs of one keeper run one at a time in
// the order given, so a removal after a save always wins over the copy before it.
struct RecoveryJob {
    std::string Kind;
    std::function<RecoveryCopy()> Take;
};

// Does a job in the folder as this process's; a copy that could not be written gives the error.
std::optional<FileError> RunRecoveryJob(const RecoveryJob& job, const std::string& folder, long processId);

// The rules of the recovery copies of one program: which documents are watched, when each
// one's copy is due and when it must go. The caller owns the clock and the thread: it calls
// HistoryMoved when a document's history moves (through the sources' listener), Tick when
// NextDue comes, and runs the jobs returned in order, off the window's thread when it likes.
class RecoveryCopies final : public RecoveryListener {
public:
    // The clock in milliseconds, steady.
    explicit RecoveryCopies(std::function<std::int64_t()> clock) : clock_(std::move(clock)) { }

    void Watch(RecoverySource& source) override;
    // The source's copy goes with it.
    void Unwatch(RecoverySource& source) override;

    // A document's history moved: its copy is scheduled while it is unsaved, and removed as
    // soon as it is saved, read again or undone back to its file.
    void HistoryMoved(RecoverySource& source) override;
    // The jobs due now: each document's removal, or its copy when the schedule says so.
    std::vector<RecoveryJob> Tick();
    // When Tick next has a copy to give.
    std::optional<std::int64_t> NextDue() const;
    // A logout or a shutdown: a copy of every unsaved document now, whatever the schedule.
    std::vector<RecoveryJob> Everything();
    // A clean exit: every copy of this process goes. Asks nothing of the sources, which may
    // be gone by then.
    std::vector<RecoveryJob> RemoveAll() const;

private:
    struct Watched {
        RecoverySource* Source;
        std::string Kind;
        RecoverySchedule Schedule;
        bool RemovalDue = false;
    };
    Watched* Find(const RecoverySource& source);

    std::function<std::int64_t()> clock_;
    std::vector<Watched> watched_;
    // The kinds of the sources that ended, whose copies are still to remove.
    std::vector<std::string> ended_;
};

} // namespace norvik
