#pragma once
// A canvas that draws one named picture stretched over its whole area on
// each axis (or nothing while it names none), or a pair of 72- and 144-dpi
// variants by a pixel ratio (see drawPair), and reports the pointer.
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace orrimax {

class PictureCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PictureCanvas(QWidget* parent = nullptr);

    // The picture to draw, by name; empty draws nothing.
    void setPicture(const QString& name);
    // A pair of variants, the 144 one drawn where `ratio` is above 1.
    void setPicturePair(const QString& name72, const QString& name144, qreal ratio);
    QString pictureName() const { return name_; }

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
    QString name_;
    // The build-time rendering of `name_` at the canvas's size, looked up once
    // for each name and size; null where there is none.
    QString prerenderedName_;
    QSize prerenderedPixels_;
    QPixmap prerendered_;
    QString name144_;  // empty: a single picture
    qreal ratio_ = 1;
};

}  // namespace orrimax
