#pragma once
// The equation's picture, stretched over the whole canvas on each axis
// (its proportions are not kept); nothing while no picture is named.
#include <QString>
#include <QWidget>

namespace orrimax {

class PictureCanvas : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void setPictureName(const QString& name);
    QString pictureName() const { return name_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
};

}  // namespace orrimax
