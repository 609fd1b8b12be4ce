#pragma once

#include <functional>
#include <string>
#include <vector>

class QToolButton;

namespace norvik {

// Gives an Open button a drop-down of the recent files of a history list, built afresh each
// time it opens; a click on the button itself still runs the button's command. A file that
// can no longer be opened is greyed with its reason, and choosing it is left to open, which
// takes it off the list. "Clear list" runs clear.
void AttachRecentFilesMenu(QToolButton* button, const std::vector<std::string>& history,
                           std::function<void(const std::string&)> open, std::function<void()> clear);

} // namespace norvik
