/*
 * Forwards the request to open the briefing editor to TBrfForm, adding the stored program parts
 * and parent widget.
 */
#include "briefing/BrfEditorLink.h"

#include "briefing/Brf10xu.h"

namespace norvik {

void BrfEditorLink::OpenBriefingEditor(MissionSaving& saving) { TBrfForm::OpenBriefingEditor(parts_, saving, parent_); }

} // namespace norvik
