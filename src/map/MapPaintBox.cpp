#include "map/MapPaintBox.h"

#include "widgets/QtCanvas.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace norvik {

namespace {

// The paint box's size when the map opens.
constexpr QSize DesignSize(769, 477);
// One notch of a common wheel.
constexpr int WheelNotch = 120;

PointerState PointerOf(const QMouseEvent* event)
{
    const Qt::MouseButtons buttons = event->buttons();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    PointerState pointer;
    pointer.X = event->position().x();
    pointer.Y = event->position().y();
    pointer.Left = buttons.testFlag(Qt::LeftButton);
    pointer.Right = buttons.testFlag(Qt::RightButton);
    pointer.Middle = buttons.testFlag(Qt::MiddleButton);
    pointer.Shift = modifiers.testFlag(Qt::ShiftModifier);
    pointer.Ctrl = modifiers.testFlag(Qt::ControlModifier);
    pointer.Alt = modifiers.testFlag(Qt::AltModifier);
    return pointer;
}

} // namespace

QFont MapTextFont()
{
    // Without the Windows font, a narrow sans serif keeps the map's texts at its widths.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans Condensed")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

MapPaintBox::MapPaintBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox1"));
    setMouseTracking(true);
    // The frame covers every pixel; Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click gives the map the keys, so its letters do not also search a list or a box.
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(PaletteShownWidth + 2, PaletteHeight * 4);
}

QSize MapPaintBox::sizeHint() const { return DesignSize; }

void MapPaintBox::CopyPixels(Rect, const Canvas& source, Rect, CopyMode)
{
    frame_ = dynamic_cast<const QtCanvas*>(&source);
    update();
}

void MapPaintBox::paintEvent(QPaintEvent*)
{
    // On a screen of another density the map is drawn again at its pixels, as for a new size.
    if (frame_ && frame_->PixelRatio() != devicePixelRatioF())
        emit Resized();
    QPainter painter(this);
    if (frame_)
        painter.drawImage(0, 0, frame_->Image());
    else
        painter.fillRect(rect(), Qt::black);
}

bool MapPaintBox::event(QEvent* event)
{
    if (event->type() == QEvent::ScreenChangeInternal)
        update();
    return QWidget::event(event);
}

void MapPaintBox::mousePressEvent(QMouseEvent* event) { emit Pressed(PointerOf(event)); }

// Only the left button double-clicks the map; two right clicks centre twice.
void MapPaintBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked(PointerOf(event));
}

void MapPaintBox::mouseMoveEvent(QMouseEvent* event) { emit Moved(PointerOf(event)); }

void MapPaintBox::mouseReleaseEvent(QMouseEvent*) { emit Released(); }

void MapPaintBox::wheelEvent(QWheelEvent* event)
{
    // Fine-grained wheels send parts of a notch; a step is taken per whole notch.
    wheelAngle_ += event->angleDelta().y();
    const int steps = wheelAngle_ / WheelNotch;
    wheelAngle_ -= steps * WheelNotch;
    if (steps != 0)
        emit Wheeled(event->position(), steps);
    event->accept();
}

void MapPaintBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit Resized();
}

} // namespace norvik
