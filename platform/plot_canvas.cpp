/*
 * Draws a picture's items in two passes, filled shapes first and outlines and lines second, with
 * the optional underlay between them. paintEvent asks the source for the picture at each paint and
 * hands its items one by one to drawPrimitive. Within a pass the list order holds, so a later item
 * covers an earlier one.
 */
#include "platform/plot_canvas.h"

#include <QPainter>

#include "core/draw/picture.h"
#include "platform/colour.h"

namespace orrimax {

namespace {

void drawPrimitive(QPainter& p, const draw::Item& d) {
    const QColor colour = toQColor(d.color);
    switch (d.op) {
        case draw::Op::FillRect:
            p.fillRect(QRectF(d.from.x, d.from.y, d.size.w, d.size.h), colour);
            break;
        case draw::Op::StrokeRect:
            // The outline lies inside the box, as the pen's width grows inward.
            p.setPen(QPen(colour, d.penWidth));
            p.setBrush(Qt::NoBrush);
            // A 20 by 20 box at 10,10 with a pen of 2 is drawn as 18 by 18 at 11,11, so the left
            // stroke covers 10 to 12.
            p.drawRect(QRectF(d.from.x + d.penWidth / 2, d.from.y + d.penWidth / 2, d.size.w - d.penWidth, d.size.h - d.penWidth));
            break;
        case draw::Op::Line:
            p.setPen(QPen(colour, d.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(QLineF(d.from.x, d.from.y, d.to.x, d.to.y));
            break;
        case draw::Op::FillOval:
            // The painter still holds the pen of an earlier item, which would outline this oval.
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(QRectF(d.from.x, d.from.y, d.size.w, d.size.h));
            break;
        case draw::Op::StrokeOval:
            p.setPen(QPen(colour, d.penWidth));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(d.from.x, d.from.y, d.size.w, d.size.h));
            break;
    }
}

// A new filling op must be listed here too, or it is drawn after the underlay and covers it.
bool isFill(const draw::Item& d) { return d.op == draw::Op::FillRect || d.op == draw::Op::FillOval; }

}  // namespace

PlotCanvas::PlotCanvas(PictureSource pictures, QWidget* parent) : QWidget(parent), pictures_(std::move(pictures)) {
    setFocusPolicy(Qt::NoFocus);
}

void PlotCanvas::paintEvent(QPaintEvent*) {
    const draw::Picture* pic = pictures_ ? pictures_() : nullptr;
    if (!pic) return;
    QPainter p(this);
    if (background_.isValid()) p.fillRect(rect(), background_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Set after the background, which fills the whole widget; items and underlay are held to the
    // picture's size.
    p.setClipRect(QRectF(0, 0, pic->width(), pic->height()));
    const auto& items = pic->items();
    // Fills first, so an underlay lies on the picture's background and under its lines.
    for (const draw::Item& d : items)
        if (isFill(d)) drawPrimitive(p, d);
    if (underlay_) {
        // Keeps the underlay's pen, clip or transform from reaching the second pass.
        p.save();
        underlay_(p);
        p.restore();
    }
    for (const draw::Item& d : items)
        if (!isFill(d)) drawPrimitive(p, d);
}

}  // namespace orrimax
