#pragma once

#include "model/RecoverySource.h"
#include "seams/BriefingViews.h"

#include <optional>
#include <string>

namespace norvik {

class BriefingDocument;

inline constexpr const char* BriefingRecoveryKind = "briefing";

// The briefing being edited as a recovery source, for as long as the briefing editor holds
// it: its copy holds the bytes Save writes and the briefing's file (none while unnamed).
class BriefingRecovery final : public DocumentRecoverySource<BriefingDocument, BriefingChange> {
public:
    BriefingRecovery(BriefingDocument& document, RecoveryListener& listener);
    ~BriefingRecovery() override;

    bool Unsaved() const override;
    std::function<RecoveryCopy()> Snapshot() const override;
};

// Makes a recovered copy the briefing: its file as it is on disk (an empty briefing when
// there is none), then the copy's content as one undoable step, changed and unsaved under
// the file's name. The file is not touched. Nothing changes for a copy whose content is no
// briefing; the reason is given.
std::optional<std::string> RecoverBriefing(BriefingDocument& document, const RecoveryCopy& copy);

} // namespace norvik
