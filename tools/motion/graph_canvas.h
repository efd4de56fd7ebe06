#pragma once
// A motion graph canvas: paints the graph picture its source hands over
// (shapes and texts, unscaled from the top-left corner), or nothing before
// the first drawing, and reports the pointer's column as it moves.
#include <QWidget>
#include <functional>

namespace orrimax::motion {

struct GraphPicture;

class MotionGraphCanvas : public QWidget {
    Q_OBJECT
public:
    using PictureSource = std::function<const GraphPicture*()>;
    explicit MotionGraphCanvas(PictureSource source, QWidget* parent = nullptr);

signals:
    void pointerMoved(int x);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    PictureSource source_;
};

}  // namespace orrimax::motion
