#pragma once

#include "dialogs/DirectoryBrowser.h"
#include "dialogs/TimedNotice.h"
#include "widgets/QtPrompts.h"

namespace norvik {

// The notice and the directory browser the program's prompts show.
inline QtPrompts::DialogWindows PromptDialogWindows()
{
    return {&TimedNoticeBox::ShowNotice, &DirectoryBrowser::Browse};
}

} // namespace norvik
