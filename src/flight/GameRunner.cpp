/*
 * Runs one game process at a time and ties its life to the borrowed slot. Fly borrows the slot
 * through PrepareFlight before starting the process, and from then on Ended, FailedToStart or
 * StopGame must call EndFlight once to give it back. A non-null process_ marks the flight as under
 * way.
 */
#include "flight/GameRunner.h"

#include "flight/FlightSteps.h"
#include "flight/GameProcessCheck.h"
#include "seams/Prompts.h"
#include "widgets/QtPrompts.h"

#include <QProcess>

namespace norvik {

GameRunner::GameRunner(Prompts& prompts, std::string flightFolder, QObject* parent)
    : QObject(parent), prompts_(prompts), flightFolder_(std::move(flightFolder))
{
}

// Whoever watches the runner may be going too, so nobody is told.
GameRunner::~GameRunner() { StopGame(); }

void GameRunner::EndGame()
{
    if (StopGame())
        emit RunningChanged(false);
}

bool GameRunner::StopGame()
{
    if (!process_)
        return false;
    // Waiting for the process can emit finished, which would run Ended and put the slot back a
    // second time, so the signals are cut first.
    disconnect(process_, nullptr, this, nullptr);
    process_->kill();
    process_->waitForFinished();
    delete process_;
    process_ = nullptr;
    EndFlight(flightFolder_, prompts_, std::nullopt);
    return true;
}

bool GameRunner::Fly(const MissionModel& model, const Settings& settings)
{
    if (process_) {
        prompts_.InfoBox("The game is still running. Its slot is put back when it ends.");
        return false;
    }
    const std::optional<ReadyFlight> flight = PrepareFlight(model, settings, flightFolder_, prompts_);
    if (!flight)
        return false;
    process_ = new QProcess(this);
    process_->setProgram(QtPrompts::PathToQt(flight->Command.Program));
    QStringList arguments;
    for (const std::string& argument : flight->Command.Arguments)
        arguments << QtPrompts::PathToQt(argument);
    process_->setArguments(arguments);
    process_->setWorkingDirectory(QtPrompts::PathToQt(flight->GameFolder));
    // The game's output goes to the editor's own output streams instead of piling up unread in the
    // QProcess.
    process_->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(process_, &QProcess::started, this, &GameRunner::Started);
    connect(process_, &QProcess::finished, this, &GameRunner::Ended);
    // Other errors are ignored here: a crash is also followed by finished, which leads to Ended,
    // whereas a failed start never emits finished.
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            FailedToStart();
    });
    // Sent before start() because a failure may be reported inside that call, and its
    // RunningChanged(false) must come after this one.
    emit RunningChanged(true);
    process_->start();
    // Null when FailedToStart has already run inside start(). A failure reported later is told
    // only by RunningChanged(false).
    return process_ != nullptr;
}

void GameRunner::Started() { RecordGameStarted(flightFolder_, IdentifyProcess(process_->processId())); }

void GameRunner::Ended()
{
    // This runs inside a signal of the process itself, so the object may be deleted only once
    // control is back in the event loop.
    process_->deleteLater();
    process_ = nullptr;
    EndFlight(flightFolder_, prompts_, std::nullopt);
    emit RunningChanged(false);
}

void GameRunner::FailedToStart()
{
    const std::string reason = QtPrompts::PathFromQt(process_->errorString());
    process_->deleteLater();
    process_ = nullptr;
    EndFlight(flightFolder_, prompts_, reason);
    emit RunningChanged(false);
}

} // namespace norvik
