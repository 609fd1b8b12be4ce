/*
 * Draws the image the frame callback returns, or black without one, and passes left presses, left
 * releases and mouse moves to the pointer callback in widget coordinates. Either callback may be
 * unset.
 */
#include "briefing/BriefingPaintBox.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace norvik {

BriefingPaintBox::BriefingPaintBox(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt reports moves only while a button is held down.
    setMouseTracking(true);
    // Qt no longer clears the background first, so paintEvent has to cover the area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BriefingPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (frame_)
        painter.drawImage(0, 0, frame_(devicePixelRatioF()));
    else
        painter.fillRect(rect(), Qt::black);
}

// A screen of another density asks for a frame at its pixels.
bool BriefingPaintBox::event(QEvent* event)
{
    if (event->type() == QEvent::ScreenChangeInternal)
        update();
    return QWidget::event(event);
}

void BriefingPaintBox::Hand(Pointer pointer, const QMouseEvent* event)
{
    if (pointer_)
        pointer_(pointer, event->position().toPoint());
}

void BriefingPaintBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Hand(Pointer::Press, event);
}

void BriefingPaintBox::mouseMoveEvent(QMouseEvent* event) { Hand(Pointer::Move, event); }

void BriefingPaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Hand(Pointer::Release, event);
}

} // namespace norvik
