#pragma once
// A canvas that draws one picture pair (72- and 144-dpi variants) by the
// quadratic window's scaling factor, or nothing, and reports the pointer.
#include <QString>
#include <QWidget>

#include "core/quadratic/badges.h"

namespace orrimax::quadratic {

class PairCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PairCanvas(QWidget* parent = nullptr);

    void setPair(const PicturePair& pair);
    QString pictureName() const { return small_; }

signals:
    void pressed();
    void entered();
    void left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString small_, large_;
};

}  // namespace orrimax::quadratic
