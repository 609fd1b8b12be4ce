#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace norvik {

// A short message that closes itself: no button, no title-bar button.
class TimedNoticeBox : public QDialog {
    Q_OBJECT
public:
    TimedNoticeBox(QWidget* parent, int milliseconds, const QString& text);

    // Shows the notice modally until its timer fires.
    static void ShowNotice(QWidget* parent, int milliseconds, const QString& text);

    static constexpr int PixelsPerCharacter = 8;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* TextLabel;
    QTimer* CloseTimer;
    bool timeUp_ = false;
};

} // namespace norvik
