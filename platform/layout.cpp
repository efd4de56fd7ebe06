#include "platform/layout.h"

#include <QApplication>

namespace orrimax::layout {

QFont font(double points, bool bold) {
    QFont f = QApplication::font();
    f.setPixelSize(qMax(1, qRound(points)));
    f.setBold(bold);
    return f;
}

void setFont(QWidget* w, double points, bool bold) { w->setFont(font(points, bold)); }

void place(QWidget* w, int x, int y, int width, int height) { w->setGeometry(x, y, width, height); }

QLabel* label(QWidget* parent, const QString& objectName, const QString& text, const QRect& geometry,
              double points, bool bold, Qt::Alignment align) {
    auto* l = make<QLabel>(parent, objectName, geometry);
    l->setText(text);
    l->setTextFormat(Qt::PlainText);
    l->setFont(font(points, bold));
    l->setAlignment(align);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

void setAccessibleLabel(QWidget* control, const QString& label) {
    QString plain = label;
    plain.remove(QLatin1Char('&'));
    control->setAccessibleName(plain.trimmed());
}

void pair(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    setAccessibleLabel(control, label->text());
}

}  // namespace orrimax::layout
