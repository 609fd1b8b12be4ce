/*
 * Shows a picture supplied by a callback and passes mouse events on to another, keeping no picture
 * or drag state itself. Either callback may be unset: painting then fills black and mouse events
 * are dropped.
 */
#include "briefing/BrfPaintBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace norvik {

BrfPaintBox::BrfPaintBox(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
    // Qt does not clear the background first, so paintEvent has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BrfPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (frame_)
        painter.drawImage(0, 0, frame_());
    else
        painter.fillRect(rect(), Qt::black);
}

void BrfPaintBox::Hand(Pointer pointer, const QMouseEvent* event)
{
    if (pointer_)
        pointer_(pointer, event->position().toPoint());
}

void BrfPaintBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Hand(Pointer::Press, event);
}

// Moves pass with any button state, so the receiver must remember whether a press came before.
void BrfPaintBox::mouseMoveEvent(QMouseEvent* event) { Hand(Pointer::Move, event); }

void BrfPaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Hand(Pointer::Release, event);
}

} // namespace norvik
