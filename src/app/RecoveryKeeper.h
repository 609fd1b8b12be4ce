#pragma once

#include "model/RecoveryCopies.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <string>

class QSocketNotifier;

namespace norvik {

// Keeps this program's recovery copies in the folder. The sources tell it of each move of
// their documents' histories, which goes to the rules, and a single-shot timer runs the rules
// when a copy is due. One worker thread encodes, writes and removes the copies in turn, so typing
// never waits for a large mission to be written. A logout or shutdown (the session's commit
// request, SIGTERM, SIGHUP) asks nothing: every unsaved document is copied, then the event
// loop ends and the copies stay for the next start. Any other end of the keeper is a clean
// exit and removes them.
class RecoveryKeeper final : public QObject, public RecoveryListener {
public:
    RecoveryKeeper(std::string folder, long processId, QObject* parent = nullptr);
    ~RecoveryKeeper() override;
    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

    void Watch(RecoverySource& source) override { rules_.Watch(source); }
    // After a logout the copy stays with the program's end.
    void Unwatch(RecoverySource& source) override;
    void HistoryMoved(RecoverySource& source) override;

    // Every unsaved document copied now and the worker waited for; the copies stay when the
    // keeper ends.
    void CopyEverythingAndKeep();
    // CopyEverythingAndKeep, then the program's event loops end.
    void EndForLogout();
    // Waits until the worker has done every job given so far.
    void WaitForWorker() { worker_.waitForDone(); }

private:
    void RunDue();
    void Arm();
    void Give(std::vector<RecoveryJob> jobs);

    std::string folder_;
    long processId_;
    RecoveryCopies rules_;
    QTimer timer_;
    QThreadPool worker_;
    QSocketNotifier* signals_ = nullptr;
    bool keep_ = false;
};

} // namespace norvik
