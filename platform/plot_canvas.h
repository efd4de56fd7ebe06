#pragma once
// A canvas that paints a list of drawing primitives unscaled from its
// top-left corner, antialiased. The source gives the picture at each paint;
// before the first picture exists it gives nothing and the canvas paints
// nothing. An underlay (texts of a graph, say) is painted after the
// picture's fills and before its lines.
#include <QColor>
#include <QWidget>
#include <functional>

class QPainter;

namespace orrimax::draw {
class Picture;
}

namespace orrimax {

class PlotCanvas : public QWidget {
    Q_OBJECT
public:
    using PictureSource = std::function<const draw::Picture*()>;
    using Underlay = std::function<void(QPainter&)>;
    explicit PlotCanvas(PictureSource pictures, QWidget* parent = nullptr);
    void setUnderlay(Underlay underlay) { underlay_ = std::move(underlay); }
    // A colour to fill the canvas with before each picture; none by default,
    // so the canvas shows what lies under it.
    void setBackground(const QColor& colour) { background_ = colour; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    PictureSource pictures_;
    Underlay underlay_;
    QColor background_;
};

}  // namespace orrimax
