#pragma once
// The canvas of every tool that draws: paints the picture (core/draw/picture.h)
// its source hands over, unscaled from the top-left corner and clipped to the
// picture's size, or nothing while the source has none, and reports the
// pointer entering, moving over, pressing on and leaving it. What the pointer
// means is the model's business.
//
// A look says how the lines are drawn: antialiased or on whole pixels, with
// which caps, and whether one-pixel lines along an axis sit on pixel centres
// (sharp even when antialiased). A stroked rectangle's outline lies inside its
// box. An underlay (texts of a graph, say) is painted after the picture's
// fills and before its lines.
#include <QColor>
#include <QWidget>
#include <functional>

class QPainter;

namespace orrimax::draw {
class Picture;
}

namespace orrimax {

struct CanvasLook {
    bool antialiased = true;
    Qt::PenCapStyle lineCap = Qt::FlatCap;
    bool sharpHairlines = false;
    QColor background;  // filled over the whole canvas first, when valid

    // Antialiased with round caps; `sharp`: one-pixel axis lines on pixel centres.
    static CanvasLook rounded(bool sharp = false) { return {true, Qt::RoundCap, sharp, QColor()}; }
    CanvasLook over(const QColor& colour) const {
        CanvasLook look = *this;
        look.background = colour;
        return look;
    }
};

class GraphCanvas : public QWidget {
    Q_OBJECT
public:
    using PictureSource = std::function<const draw::Picture*()>;
    using Underlay = std::function<void(QPainter&)>;
    explicit GraphCanvas(PictureSource source, QWidget* parent = nullptr, CanvasLook look = {});

    void setUnderlay(Underlay underlay) { underlay_ = std::move(underlay); }
    // The picture the canvas shows now, or nullptr.
    const draw::Picture* picture() const { return source_ ? source_() : nullptr; }

signals:
    void pointerEntered();
    // Positions in whole pixels, rounded down.
    void pointerMoved(int x, int y);
    // The same move, only while the pointer lies on the graph: held down and
    // dragged off it, the pointer still reports to the graph, at columns a
    // read-out of the graph has no value for.
    void pointerMovedOn(int x, int y);
    void pressed(int x, int y);   // the left button; a double-click's second press too
    void released(int x, int y);  // the left button
    void pointerLeft();

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;

private:
    PictureSource source_;
    CanvasLook look_;
    Underlay underlay_;
};

}  // namespace orrimax
