#include "platform/layout.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>

namespace orrimax::layout {

QFont font(double points, bool bold) {
    QFont f = QApplication::font();
    f.setPixelSize(qMax(1, qRound(points)));
    f.setBold(bold);
    return f;
}

void setFont(QWidget* w, double points, bool bold) { w->setFont(font(points, bold)); }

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

void setFittedText(QLabel* label, const QString& text, double points, double minPoints) {
    QFont f = font(points, label->font().bold());
    const int room = label->contentsRect().width();
    while (f.pixelSize() > minPoints && QFontMetrics(f).horizontalAdvance(text) > room) f.setPixelSize(f.pixelSize() - 1);
    if (label->font() != f) label->setFont(f);
    if (label->text() != text) label->setText(text);
}

void setWrappedText(QLabel* label, const QString& text, double points, double minPoints) {
    QFont f = font(points, label->font().bold());
    const QRect room = label->contentsRect();
    const int flags = int(label->alignment()) | Qt::TextWordWrap;
    auto fits = [&] { return QFontMetrics(f).boundingRect(room, flags, text).height() <= room.height(); };
    while (f.pixelSize() > minPoints && !fits()) f.setPixelSize(f.pixelSize() - 1);
    if (label->font() != f) label->setFont(f);
    if (label->text() != text) label->setText(text);
}

void setTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    if (p.color(QPalette::WindowText) == colour && p.color(QPalette::Text) == colour) return;
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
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
