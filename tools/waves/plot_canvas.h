#pragma once
// A canvas that paints a list of drawing primitives, and any texts that go
// with them, unscaled from its top-left corner and antialiased. The source
// gives the picture at each paint; before the first picture exists it gives
// nothing and the canvas paints nothing.
#include <QColor>
#include <QWidget>
#include <functional>
#include <span>

namespace orrimax {
class FlightPicture;
}

namespace orrimax::waves {

struct PlotText;

class PlotCanvas : public QWidget {
    Q_OBJECT
public:
    using PictureSource = std::function<const FlightPicture*()>;
    using TextSource = std::function<std::span<const PlotText>()>;
    explicit PlotCanvas(PictureSource pictures, QWidget* parent = nullptr);
    // Texts drawn after the background fills and before the lines.
    void setTexts(TextSource texts) { texts_ = std::move(texts); }
    // A colour to fill the canvas with before each picture; none by default,
    // so the canvas shows what lies under it.
    void setBackground(const QColor& colour) { background_ = colour; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    PictureSource pictures_;
    TextSource texts_;
    QColor background_;
};

}  // namespace orrimax::waves
