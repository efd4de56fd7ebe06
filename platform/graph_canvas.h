#pragma once
// The graph canvas of every tool that draws: paints the drawing list
// (core/draw/picture.h) its source hands over, unscaled from the top-left
// corner, or nothing while the source has none, and reports the pointer
// entering, moving over and leaving it. What the pointer means is the model's
// business.
#include <QWidget>
#include <functional>

namespace orrimax::draw {
class Picture;
}

namespace orrimax {

class GraphCanvas : public QWidget {
    Q_OBJECT
public:
    using PictureSource = std::function<const draw::Picture*()>;
    explicit GraphCanvas(PictureSource source, QWidget* parent = nullptr);

signals:
    void pointerEntered();
    void pointerMoved(int x, int y);  // whole pixels, rounded down
    void pointerLeft();

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;

private:
    PictureSource source_;
};

}  // namespace orrimax
