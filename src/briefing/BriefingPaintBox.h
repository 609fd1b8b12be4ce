#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace norvik {

// The preview's paint area: shows the frame the playback painted and hands the mouse on
// as plain pixel positions.
class BriefingPaintBox : public QWidget {
    Q_OBJECT
public:
    enum class Pointer { Press, Move, Release };
    using PointerHandler = std::function<void(Pointer, QPoint)>;
    // Paints the frame at that many pixels to the point.
    using Painter = std::function<const QImage&(qreal ratio)>;

    explicit BriefingPaintBox(QWidget* parent);
    // The frame is asked for on every paint, so a paint always shows the latest frame.
    void SetFrame(Painter painter) { frame_ = std::move(painter); }
    void SetPointerHandler(PointerHandler handler) { pointer_ = std::move(handler); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Hand(Pointer pointer, const QMouseEvent* event);

    Painter frame_;
    PointerHandler pointer_;
};

} // namespace norvik
