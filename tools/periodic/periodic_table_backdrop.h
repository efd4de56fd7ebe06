#pragma once
// PeriodicTableBackdrop: the table art under the element cells, painted at
// run time from the same placement table that places the cells, so every
// box lies exactly under its cell. Drawn as vectors and text, it is sharp at
// every device pixel ratio.
#include <QWidget>

class QPainter;

namespace orrimax::periodic {

// Paints the whole art in window coordinates (the band y 20 to 443).
void paintPeriodicTableBackdrop(QPainter& painter);

// The art as a control: placed over the art band, under the cells.
class PeriodicTableBackdrop : public QWidget {
    Q_OBJECT
public:
    explicit PeriodicTableBackdrop(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orrimax::periodic
