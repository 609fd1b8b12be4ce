#pragma once

#include "dialogs/Brws10x.h"
#include "dialogs/Timed10x.h"
#include "widgets/QtPrompts.h"

namespace norvik {

// The notice and the directory browser the program's prompts show.
inline QtPrompts::DialogWindows PromptDialogWindows() { return {&TTimeForm::ShowNotice, &TBrowseForm::Browse}; }

} // namespace norvik
