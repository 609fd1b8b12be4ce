/*
 * Hands the program parts, saving and parent window to BriefingEditor's own opener.
 */
#include "briefing/BriefingEditorOpener.h"

#include "briefing/BriefingEditor.h"

namespace norvik {

void BriefingEditorOpener::OpenBriefingEditor(MissionSaving& saving)
{
    BriefingEditor::OpenBriefingEditor(parts_, saving, parent_);
}

} // namespace norvik
