#pragma once

// Opening a tool button's drop-down as the user does, and choosing in it.

#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>

#include <functional>

namespace norvik::testing {

// A press on the button's arrow opens its menu, which runs its own loop until it closes: the
// steps run in that loop, and a menu they leave open is closed with Escape.
inline void WithDropDown(QToolButton& tool, const std::function<void(QMenu&)>& steps)
{
    QToolButton* button = &tool;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            qFatal("the drop-down of %s did not open", qPrintable(button->objectName()));
        steps(*menu);
        ran = true;
        if (menu->isVisible())
            QTest::keyClick(menu, Qt::Key_Escape);
    });
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.features = QStyleOptionToolButton::MenuButtonPopup;
    option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    const QRect arrow =
        button->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, arrow.center());
    if (!ran)
        qFatal("the drop-down of %s did not run its steps", qPrintable(button->objectName()));
    // The chosen entry acts once the menu has closed.
    QCoreApplication::processEvents();
}

// The menu's entries as they read, separators left out.
inline QStringList EntryTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

inline QAction* Entry(const QMenu& menu, int index)
{
    QList<QAction*> entries;
    for (QAction* action : menu.actions())
        if (!action->isSeparator())
            entries << action;
    return entries.at(index);
}

// The widget that shows an entry: a greyed entry's own, else none.
inline QWidget* EntryWidget(const QAction* entry)
{
    const auto* shown = qobject_cast<const QWidgetAction*>(entry);
    return shown ? shown->defaultWidget() : nullptr;
}

// A click on an entry where the menu shows it.
inline void ClickEntry(QMenu& menu, QAction* entry)
{
    if (QWidget* widget = EntryWidget(entry))
        QTest::mouseClick(widget, Qt::LeftButton);
    else
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(entry).center());
}

// Whether an entry reads grey: greyed entries take the palette's disabled text colour.
inline bool Greyed(const QAction* entry)
{
    const QWidget* widget = EntryWidget(entry);
    return widget && widget->palette().color(QPalette::WindowText) ==
                         widget->palette().color(QPalette::Disabled, QPalette::WindowText);
}

} // namespace norvik::testing
