#pragma once
// A canvas that paints a list of drawing primitives (the model's latest
// picture, unscaled from the top-left corner), antialiased so that curves and
// ellipses stay smooth at every scale, and reports the pointer moving over
// it. It takes no focus and no clicks; before the first picture it paints
// nothing. The oscillations window uses it as well.
#include <QWidget>
#include <functional>

namespace orrimax::draw {
class Picture;
}

namespace orrimax::orbits {

class PrimitiveCanvas : public QWidget {
    Q_OBJECT
public:
    using PictureSource = std::function<const draw::Picture*()>;
    explicit PrimitiveCanvas(PictureSource source, QWidget* parent = nullptr);

signals:
    void pointerMoved(int x, int y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    PictureSource source_;
};

}  // namespace orrimax::orbits
