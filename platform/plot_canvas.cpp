#include "platform/plot_canvas.h"

#include <QPainter>

#include "core/projectile/flight_picture.h"
#include "platform/colour.h"

namespace orrimax {

namespace {

void drawPrimitive(QPainter& p, const DrawPrimitive& d) {
    const QColor colour = toQColor(d.color);
    switch (d.op) {
        case DrawOp::FillRect:
            p.fillRect(QRectF(d.x1, d.y1, d.x2, d.y2), colour);
            break;
        case DrawOp::StrokeRect:
            // The outline lies inside the box, as the pen's width grows inward.
            p.setPen(QPen(colour, d.penWidth));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(d.x1 + d.penWidth / 2, d.y1 + d.penWidth / 2, d.x2 - d.penWidth, d.y2 - d.penWidth));
            break;
        case DrawOp::Line:
            p.setPen(QPen(colour, d.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(QLineF(d.x1, d.y1, d.x2, d.y2));
            break;
        case DrawOp::FillOval:
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(QRectF(d.x1, d.y1, d.x2, d.y2));
            break;
        case DrawOp::StrokeOval:
            p.setPen(QPen(colour, d.penWidth));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(d.x1, d.y1, d.x2, d.y2));
            break;
    }
}

bool isFill(const DrawPrimitive& d) { return d.op == DrawOp::FillRect || d.op == DrawOp::FillOval; }

}  // namespace

PlotCanvas::PlotCanvas(PictureSource pictures, QWidget* parent) : QWidget(parent), pictures_(std::move(pictures)) {
    setFocusPolicy(Qt::NoFocus);
}

void PlotCanvas::paintEvent(QPaintEvent*) {
    const FlightPicture* pic = pictures_ ? pictures_() : nullptr;
    if (!pic) return;
    QPainter p(this);
    if (background_.isValid()) p.fillRect(rect(), background_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setClipRect(QRectF(0, 0, pic->width(), pic->height()));
    const auto& items = pic->items();
    // Fills first, so an underlay lies on the picture's background and under its lines.
    for (const DrawPrimitive& d : items)
        if (isFill(d)) drawPrimitive(p, d);
    if (underlay_) {
        p.save();
        underlay_(p);
        p.restore();
    }
    for (const DrawPrimitive& d : items)
        if (!isFill(d)) drawPrimitive(p, d);
}

}  // namespace orrimax
