#pragma once

#include "model/RecoverySource.h"
#include "seams/MissionViews.h"

#include <optional>
#include <string>

namespace norvik {

class MissionCommands;
class MissionDocument;

inline constexpr const char* MissionRecoveryKind = "mission";

// The program's mission as a recovery source: its copy holds the bytes Save writes and the
// file the mission is named as (none while it is unnamed). It tells the listener of every
// move of the mission's history for as long as it lives.
class MissionRecovery final : public DocumentRecoverySource<MissionDocument, MissionChange> {
public:
    MissionRecovery(MissionDocument& document, RecoveryListener& listener);
    ~MissionRecovery() override;

    bool Unsaved() const override;
    std::function<RecoveryCopy()> Snapshot() const override;
};

// Makes a recovered copy the program's mission: the file it belongs to as it is on disk (a
// blank mission when there is none), then the copy's content as one undoable step on top, so
// the mission is changed and unsaved under its file's name and an undo goes back to the file.
// The file itself is not touched. Nothing changes for a copy whose content is no mission;
// the reason is given.
std::optional<std::string> RecoverMission(MissionDocument& document, MissionCommands& commands,
                                          const RecoveryCopy& copy);

} // namespace norvik
