#include "dialogs/TimedNotice.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace norvik {

namespace {
constexpr int DesignedHeight = 55;
constexpr int LabelTop = 20;
constexpr int Margin = 16;
} // namespace

TimedNoticeBox::TimedNoticeBox(QWidget* parent, int milliseconds, const QString& text)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), TextLabel(new QLabel(text, this)),
      CloseTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("TTimeForm"));
    setWindowTitle(QStringLiteral("Information"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    // Room for the text as the font draws it, and a margin on either side.
    const int textWidth =
        std::max(PixelsPerCharacter * static_cast<int>(text.size()), QFontMetrics(bold).horizontalAdvance(text));
    const int width = textWidth + 2 * Margin;
    setFixedSize(width, DesignedHeight);
    TextLabel->setObjectName(QStringLiteral("Label1"));
    TextLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    TextLabel->setGeometry(Margin, LabelTop, textWidth, DesignedHeight - LabelTop);

    CloseTimer->setObjectName(QStringLiteral("Timer1"));
    CloseTimer->setSingleShot(true);
    CloseTimer->setInterval(milliseconds);
    connect(CloseTimer, &QTimer::timeout, this, [this] {
        timeUp_ = true;
        accept();
    });
}

void TimedNoticeBox::ShowNotice(QWidget* parent, int milliseconds, const QString& text)
{
    TimedNoticeBox notice(parent, milliseconds, text);
    notice.CloseTimer->start();
    notice.exec();
    notice.CloseTimer->stop();
}

// The notice offers no way to close it early: Esc and the window manager's close wait
// for the timer.
void TimedNoticeBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TimedNoticeBox::closeEvent(QCloseEvent* event)
{
    if (!timeUp_)
        event->ignore();
}

} // namespace norvik
