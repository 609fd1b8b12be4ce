/*
 * Passes each start-up request on to the matching dialog, with the parent set last.
 */
#include "app/QtStartUpDialogs.h"

#include "dialogs/PreferencesDialog.h"
#include "dialogs/StartChoiceDialog.h"
#include "model/MissionModel.h"

namespace norvik {

// Both arguments are kept as references, so they must outlive this object.
QtStartUpDialogs::QtStartUpDialogs(const std::vector<std::string>& shipNames, Prompts& prompts)
    : shipNames_(shipNames), prompts_(prompts)
{
}

// Until this is called, the dialogs get a null parent.
void QtStartUpDialogs::SetParent(QWidget* parent) { parent_ = parent; }

bool QtStartUpDialogs::ShowPreferences(Settings& settings)
{
    return PreferencesDialog::Edit(settings, shipNames_, prompts_, parent_);
}

std::optional<int> QtStartUpDialogs::ShowStartUpChoice()
{
    return StartChoiceDialog::Choose(QString::fromLatin1(ProgramVersion), parent_);
}

} // namespace norvik
