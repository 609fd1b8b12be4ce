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
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Label1(new QLabel(text, this)),
      Timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("TTimeForm"));
    setWindowTitle(QStringLiteral("Information"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    // Room for the text as the font draws it, and a margin on either side.
    const int textWidth = std::max(PixelsPerCharacter * static_cast<int>(text.size()),
                                   QFontMetrics(bold).horizontalAdvance(text));
    const int width = textWidth + 2 * Margin;
    setFixedSize(width, DesignedHeight);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setGeometry(Margin, LabelTop, textWidth, DesignedHeight - LabelTop);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(milliseconds);
    connect(Timer1, &QTimer::timeout, this, [this] {
        timeUp_ = true;
        accept();
    });
}

void TimedNoticeBox::ShowNotice(QWidget* parent, int milliseconds, const QString& text)
{
    TimedNoticeBox notice(parent, milliseconds, text);
    notice.Timer1->start();
    notice.exec();
    notice.Timer1->stop();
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
