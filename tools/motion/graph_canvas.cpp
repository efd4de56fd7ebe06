#include "tools/motion/graph_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "core/motion/motion_graph.h"
#include "platform/colour.h"
#include "platform/layout.h"
#include "platform/text.h"

namespace orrimax::motion {
namespace {

void drawShape(QPainter& p, const draw::Item& d) {
    const QColor colour = toQColor(d.color);
    switch (d.op) {
        case draw::Op::FillRect: p.fillRect(QRectF(d.from.x, d.from.y, d.size.w, d.size.h), colour); break;
        case draw::Op::StrokeRect:
            p.setPen(QPen(colour, d.penWidth));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(d.from.x + 0.5, d.from.y + 0.5, d.size.w - 1, d.size.h - 1));
            break;
        case draw::Op::Line:
            p.setPen(QPen(colour, d.penWidth, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QLineF(d.from.x, d.from.y, d.to.x, d.to.y));
            break;
        case draw::Op::FillOval:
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

void drawText(QPainter& p, const GraphText& t) {
    p.save();
    p.setFont(layout::font(t.size));
    p.setPen(toQColor(t.colour));
    const QString text = qs(t.text);
    if (t.centred) {
        p.translate(t.x, t.y);
        p.rotate(t.rotation * 180 / M_PI);
        // Centred along its length on the point, its middle height on it too;
        // a title longer than the room above and below its point is set smaller.
        for (double size = t.size; size > 6; size -= 0.5) {
            p.setFont(layout::font(size));
            if (QFontMetricsF(p.font()).horizontalAdvance(text) / 2 <= t.y - 2) break;
        }
        const QFontMetricsF m(p.font());
        p.drawText(QPointF(-m.horizontalAdvance(text) / 2, (m.ascent() - m.descent()) / 2), text);
    } else {
        p.drawText(QPointF(t.x, t.y), text);
    }
    p.restore();
}

}  // namespace

MotionGraphCanvas::MotionGraphCanvas(PictureSource source, QWidget* parent) : QWidget(parent), source_(std::move(source)) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void MotionGraphCanvas::paintEvent(QPaintEvent*) {
    const GraphPicture* pic = source_ ? source_() : nullptr;
    if (!pic) return;
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& shapes = pic->shapes.items();
    std::size_t next = 0;
    for (std::size_t i = 0; i <= shapes.size(); ++i) {
        while (next < pic->texts.size() && pic->texts[next].after == i) drawText(p, pic->texts[next++]);
        if (i < shapes.size()) drawShape(p, shapes[i]);
    }
}

void MotionGraphCanvas::mouseMoveEvent(QMouseEvent* e) { emit pointerMoved(int(std::floor(e->position().x()))); }

}  // namespace orrimax::motion
