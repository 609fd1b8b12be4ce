/*
 * Ties the recovery rules to a timer, a worker thread and the ways the program can end. A history
 * move goes to the rules, and Arm then sets the timer for the next due time; when it fires, RunDue
 * gives the due jobs to the worker and arms it again. The keep_ flag decides whether the
 * destructor removes the copies.
 */
#include "app/RecoveryKeeper.h"

#include "model/ShutdownSignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <chrono>

namespace norvik {

namespace {

std::int64_t SteadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

RecoveryKeeper::RecoveryKeeper(std::string folder, long processId, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), processId_(processId), rules_(SteadyMilliseconds)
{
    // A single thread runs the jobs in the order given, so a removal cannot overtake an earlier
    // write.
    worker_.setMaxThreadCount(1);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::RunDue);
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::commitDataRequest, this, &RecoveryKeeper::EndForLogout);
    if (const int descriptor = ShutdownSignalDescriptor(); descriptor >= 0) {
        signals_ = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
        connect(signals_, &QSocketNotifier::activated, this, [this, descriptor] {
            // Drained first, since a descriptor left readable would activate the notifier again.
            DrainShutdownSignals(descriptor);
            EndForLogout();
        });
    }
}

RecoveryKeeper::~RecoveryKeeper()
{
    if (!keep_)
        Give(rules_.RemoveAll());
    // The removals just queued must finish before the program goes on to end.
    worker_.waitForDone();
}

void RecoveryKeeper::Unwatch(RecoverySource& source)
{
    if (keep_)
        return;
    rules_.Unwatch(source);
    Arm();
}

void RecoveryKeeper::HistoryMoved(RecoverySource& source)
{
    rules_.HistoryMoved(source);
    Arm();
}

void RecoveryKeeper::CopyEverythingAndKeep()
{
    timer_.stop();
    Give(rules_.Everything());
    // Blocks until the copies have been handled, because the process may not live long after a
    // logout request.
    worker_.waitForDone();
    keep_ = true;
}

void RecoveryKeeper::EndForLogout()
{
    CopyEverythingAndKeep();
    QCoreApplication::exit(0);
}

void RecoveryKeeper::RunDue()
{
    Give(rules_.Tick());
    Arm();
}

void RecoveryKeeper::Arm()
{
    const std::optional<std::int64_t> due = rules_.NextDue();
    if (!due) {
        timer_.stop();
        return;
    }
    // A copy 500 ms overdue gives a wait of 0, so it runs on the next pass of the event loop. A
    // wait cut to Longest does no harm, as RunDue arms the timer again.
    const std::int64_t wait = std::max<std::int64_t>(0, *due - SteadyMilliseconds());
    timer_.start(static_cast<int>(std::min<std::int64_t>(wait, RecoverySchedule::Longest)));
}

// Each job is moved into its task along with copies of the folder and process id, so the worker
// shares no members with the keeper's thread.
void RecoveryKeeper::Give(std::vector<RecoveryJob> jobs)
{
    for (RecoveryJob& job : jobs)
        worker_.start([job = std::move(job), folder = folder_, processId = processId_] {
            if (const auto error = RunRecoveryJob(job, folder, processId))
                qWarning().noquote() << QString::fromStdString(error->Message());
        });
}

} // namespace norvik
