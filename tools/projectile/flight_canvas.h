#pragma once
// The graph canvas: paints the flight picture the simulator model last
// finished (its drawing primitives, unscaled from the top-left corner) and
// reports the pointer entering, moving over and leaving it.
#include <QWidget>
#include <functional>

namespace orrimax {
class FlightPicture;
}

namespace orrimax::projectile {

class FlightCanvas : public QWidget {
    Q_OBJECT
public:
    using PictureSource = std::function<const FlightPicture*()>;
    explicit FlightCanvas(PictureSource source, QWidget* parent = nullptr);

signals:
    void pointerEntered();
    void pointerMoved(int x, int y);
    void pointerLeft();

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;

private:
    PictureSource source_;
};

// Paints one picture of the picture cache stretched over the whole canvas;
// nothing when the name is empty or the picture cannot be opened.
}  // namespace orrimax::projectile
