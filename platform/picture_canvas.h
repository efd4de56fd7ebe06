#pragma once
// A canvas that draws one named picture stretched over its whole area on
// each axis (or nothing while it names none), and reports the pointer.
#include <QString>
#include <QWidget>

namespace orrimax {

class PictureCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PictureCanvas(QWidget* parent = nullptr);

    // The picture to draw, by name; empty draws nothing.
    void setPicture(const QString& name);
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
};

}  // namespace orrimax
