#pragma once

#include "flight/FlightJournal.h"

#include <QObject>

#include <string>

class QProcess;

namespace norvik {

struct MissionModel;
struct Settings;
class Prompts;

// Starts the game for "Fly this mission" without blocking the window, and puts the slot
// back when the game ends, however it ends. At most one flight at a time. The runner's
// owner passes the mission with the typed values already applied.
class GameRunner : public QObject {
    Q_OBJECT
public:
    explicit GameRunner(Prompts& prompts, std::string flightFolder = FlightFolder(), QObject* parent = nullptr);
    // A game still running is ended and its slot put back.
    ~GameRunner() override;

    // Prepares the flight and starts the game; false when it was refused or did not start.
    bool Fly(const MissionModel& model, const Settings& settings);
    bool Running() const { return process_ != nullptr; }
    // Ends a game that still runs, for the editor's close, and puts its slot back.
    void EndGame();

signals:
    void RunningChanged(bool running);

private:
    void Started();
    void Ended();
    void FailedToStart();
    // Kills the game and puts its slot back; false when none ran.
    bool StopGame();

    Prompts& prompts_;
    std::string flightFolder_;
    QProcess* process_ = nullptr;
};

} // namespace norvik
