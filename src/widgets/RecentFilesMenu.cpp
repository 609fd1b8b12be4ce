#include "widgets/RecentFilesMenu.h"

#include "model/RecentFiles.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QWidgetAction>

namespace norvik {

namespace {

// A greyed entry that still takes a click: a disabled action could not be chosen, and
// choosing it is what takes the gone file off the list.
class GreyedEntry : public QLabel {
public:
    GreyedEntry(const QString& text, QWidgetAction* action, QWidget* parent) : QLabel(text, parent), action_(action)
    {
        QPalette greyed = palette();
        greyed.setColor(QPalette::WindowText, greyed.color(QPalette::Disabled, QPalette::WindowText));
        setPalette(greyed);
        // The text starts where the menu's own entries start theirs, after the icon column.
        const int iconColumn = style()->pixelMetric(QStyle::PM_SmallIconSize) + 2 * ItemMargin;
        setContentsMargins(ItemMargin + iconColumn, ItemMargin, ItemMargin, ItemMargin);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        action_->trigger();
        if (auto* menu = qobject_cast<QMenu*>(parentWidget()))
            menu->close();
    }

private:
    static constexpr int ItemMargin = 4;
    QWidgetAction* action_;
};

QAction* AddEntry(QMenu* menu, const RecentFile& file)
{
    const QString text = QString::fromStdString(file.Label);
    if (file.Missing.empty())
        return menu->addAction(text);
    auto* action = new QWidgetAction(menu);
    action->setText(text);
    action->setDefaultWidget(new GreyedEntry(text, action, menu));
    menu->addAction(action);
    return action;
}

} // namespace

void AttachRecentFilesMenu(QToolButton* button, const std::vector<std::string>& history,
                           std::function<void(const std::string&)> open, std::function<void()> clear)
{
    auto* menu = new QMenu(button);
    menu->setObjectName(button->objectName() + QStringLiteral("Recent"));
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    QObject::connect(
        menu, &QMenu::aboutToShow, menu, [menu, &history, open = std::move(open), clear = std::move(clear)] {
            menu->clear();
            for (const RecentFile& file : RecentFiles(history)) {
                QAction* entry = AddEntry(menu, file);
                entry->setToolTip(QString::fromStdString(file.Path));
                // Queued, so the menu is closed before the save question or the read.
                QObject::connect(
                    entry, &QAction::triggered, menu, [open, path = file.Path] { open(path); }, Qt::QueuedConnection);
            }
            menu->addSeparator();
            QAction* clearList = menu->addAction(QStringLiteral("Clear list"));
            clearList->setEnabled(!history.empty());
            QObject::connect(clearList, &QAction::triggered, menu, clear);
        });
}

} // namespace norvik
