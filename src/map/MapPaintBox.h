#pragma once

#include "map/MapTool.h"
#include "seams/Canvas.h"

#include <QWidget>

namespace norvik {

class QtCanvas;

// The font of the map window and of the texts on the map: "MS Sans Serif", 8 points, or a
// narrow sans serif in its place.
QFont MapTextFont();

// The map's surface (objectName PaintBox1): shows the frame the map composed off screen and reports the
// pointer as the map tool sees it. As a canvas it takes only copies: the map buffer copied
// onto it is what it shows, in place, without copying the pixels once more.
class MapPaintBox : public QWidget, public Canvas {
    Q_OBJECT
public:
    explicit MapPaintBox(QWidget* parent);

    int Width() const override { return width(); }
    int Height() const override { return height(); }
    // The map draws nothing on the paint box but whole frames.
    void Polygon(std::span<const Point>) override { }
    void TextOut(Point, std::string_view, Rgb) override { }
    void FillRect(Rect, Rgb) override { }

    // Before the frame it shows goes away.
    void ForgetFrame() { frame_ = nullptr; }
    QSize sizeHint() const override;

signals:
    void Pressed(const norvik::PointerState& pointer);
    void DoubleClicked(const norvik::PointerState& pointer);
    void Moved(const norvik::PointerState& pointer);
    void Released();
    // Wheel steps away from the user are positive.
    void Wheeled(QPointF at, int steps);
    // A new size, or a screen of another density.
    void Resized();

protected:
    void DrawLine(Point, Point) override { }
    void CopyPixels(Rect to, const Canvas& source, Rect from, CopyMode mode) override;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const QtCanvas* frame_ = nullptr;
    int wheelAngle_ = 0;
};

} // namespace norvik
