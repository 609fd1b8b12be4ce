/*
 * Sends the three kinds of message box to the virtual ShowMessage; errors and warnings first set
 * ProblemShown, which nothing here clears.
 */
#include "seams/Prompts.h"

namespace norvik {

void Prompts::InfoBox(const std::string& text) { ShowMessage(MessageKind::Information, text); }

void Prompts::ErrorBox(const std::string& text)
{
    ProblemShown = true;
    ShowMessage(MessageKind::Error, text);
}

void Prompts::WarningBox(const std::string& text)
{
    ProblemShown = true;
    ShowMessage(MessageKind::Warning, text);
}

} // namespace norvik
