/*
 * Shows one history step on a button: the label goes into the hint only when the step can be
 * taken.
 */
#include "widgets/HistoryButtons.h"

#include "widgets/Latin1Text.h"

#include <QToolButton>

namespace norvik {

void ShowHistoryButton(QToolButton* button, const char* verb, bool can, const std::string& label)
{
    button->setEnabled(can);
    button->setToolTip(QString::fromLatin1(verb) + (can ? QStringLiteral(" ") + ToQt(label) : QString()));
}

} // namespace norvik
