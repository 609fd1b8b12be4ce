/*
 * Decides when recovery copies of watched sources are written or removed, and hands the decisions
 * out as jobs that RunRecoveryJob carries out. HistoryMoved notes whether a source has unsaved
 * edits, Tick collects what is due, and NextDue tells when the next job falls due. A job with an
 * empty Take removes the copy; otherwise Take supplies the content to write.
 */
#include "model/RecoveryCopies.h"

#include <algorithm>

namespace norvik {

std::optional<FileError> RunRecoveryJob(const RecoveryJob& job, const std::string& folder, long processId)
{
    if (!job.Take) {
        RemoveRecoveryCopy(folder, processId, job.Kind);
        return std::nullopt;
    }
    return WriteRecoveryCopy(folder, processId, job.Take());
}

void RecoveryCopies::Watch(RecoverySource& source)
{
    // Watching a source twice keeps its first entry and the schedule in it.
    if (!Find(source))
        watched_.push_back({&source, source.Kind(), {}, false});
}

void RecoveryCopies::Unwatch(RecoverySource& source)
{
    if (const Watched* watched = Find(source)) {
        // The kind is kept so that a later Tick can remove the copy. It is copied before the
        // erase, which invalidates watched.
        ended_.push_back(watched->Kind);
        std::erase_if(watched_, [&source](const Watched& other) { return other.Source == &source; });
    }
}

RecoveryCopies::Watched* RecoveryCopies::Find(const RecoverySource& source)
{
    const auto found = std::find_if(watched_.begin(), watched_.end(),
                                    [&source](const Watched& watched) { return watched.Source == &source; });
    return found == watched_.end() ? nullptr : &*found;
}

void RecoveryCopies::HistoryMoved(RecoverySource& source)
{
    Watched* watched = Find(source);
    if (!watched)
        return;
    if (source.Unsaved()) {
        watched->Schedule.Changed(clock_());
        // A new edit cancels a removal that was still waiting.
        watched->RemovalDue = false;
        return;
    }
    watched->Schedule.Settled();
    watched->RemovalDue = true;
}

std::vector<RecoveryJob> RecoveryCopies::Tick()
{
    const std::int64_t now = clock_();
    std::vector<RecoveryJob> jobs;
    // Removals for ended sources come first, so with jobs run in order they cannot delete a copy
    // written for a new source of the same kind.
    for (std::string& kind : ended_)
        jobs.push_back({std::move(kind), {}});
    ended_.clear();
    for (Watched& watched : watched_) {
        if (watched.RemovalDue) {
            jobs.push_back({watched.Kind, {}});
            watched.RemovalDue = false;
        } else if (watched.Schedule.Due(now)) {
            jobs.push_back({watched.Kind, watched.Source->Snapshot()});
            // Settled once handed out, or the next Tick would ask for the same copy again.
            watched.Schedule.Settled();
        }
    }
    return jobs;
}

std::optional<std::int64_t> RecoveryCopies::NextDue() const
{
    std::optional<std::int64_t> next;
    if (!ended_.empty())
        next = clock_();
    for (const Watched& watched : watched_) {
        // A removal has no delay and is due at once.
        const std::optional<std::int64_t> due = watched.RemovalDue ? clock_() : watched.Schedule.DueAt();
        if (due && (!next || *due < *next))
            next = due;
    }
    return next;
}

std::vector<RecoveryJob> RecoveryCopies::Everything()
{
    std::vector<RecoveryJob> jobs;
    for (std::string& kind : ended_)
        jobs.push_back({std::move(kind), {}});
    ended_.clear();
    for (Watched& watched : watched_) {
        // Waiting times are dropped and Unsaved is asked afresh, so each watched source gets
        // exactly one job.
        watched.RemovalDue = false;
        watched.Schedule.Settled();
        if (watched.Source->Unsaved())
            jobs.push_back({watched.Kind, watched.Source->Snapshot()});
        else
            jobs.push_back({watched.Kind, {}});
    }
    return jobs;
}

// Asks for removal even where edits are unsaved, and leaves the schedules and ended_ unchanged.
std::vector<RecoveryJob> RecoveryCopies::RemoveAll() const
{
    std::vector<RecoveryJob> jobs;
    for (const std::string& kind : ended_)
        jobs.push_back({kind, {}});
    for (const Watched& watched : watched_)
        jobs.push_back({watched.Kind, {}});
    return jobs;
}

} // namespace norvik
