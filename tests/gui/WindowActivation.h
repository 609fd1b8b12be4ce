#pragma once

// Leaving a window for another and coming back to it, as the user does while another
// program works on a file.

#include <QWidget>
#include <QtTest>

#include <functional>

namespace norvik::testing {

// The other window is active while elsewhere runs; then the window is active again.
inline void ComeBackAfter(QWidget& other, QWidget& window, const std::function<void()>& elsewhere)
{
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    elsewhere();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace norvik::testing
