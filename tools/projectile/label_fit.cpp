#include "tools/projectile/label_fit.h"

#include <algorithm>

#include <QLabel>

namespace orrimax::projectile {

namespace {

// The width `text` needs in `l`: its widest line, and two pixels.
int widthNeeded(const QLabel* l, const QString& text) {
    int need = 0;
    for (const QString& line : text.split(QLatin1Char('\r')))
        need = std::max(need, l->fontMetrics().horizontalAdvance(line) + 2);
    return need;
}

// The width `l` may grow to: up to the next control beside it on the right,
// or its parent's edge.
int widestAllowed(const QLabel* l) {
    int limit = l->parentWidget()->width();
    for (QObject* o : l->parentWidget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == l || w->x() <= l->x()) continue;
        if (w->y() < l->y() + l->height() && l->y() < w->y() + w->height()) limit = std::min(limit, w->x());
    }
    return std::max(l->width(), limit - l->x());
}

}  // namespace

void fitToText(QLabel* l) {
    if (!l || l->wordWrap() || !(l->alignment() & Qt::AlignLeft) || !l->parentWidget()) return;
    const int need = widthNeeded(l, l->text());
    if (need <= l->width()) return;
    l->resize(std::max(l->width(), std::min(need, widestAllowed(l))), l->height());
}

bool fitsGrown(const QLabel* l, const QString& text) {
    const int room = l->wordWrap() || !(l->alignment() & Qt::AlignLeft) || !l->parentWidget() ? l->width()
                                                                                               : widestAllowed(l);
    return widthNeeded(l, text) <= room;
}

}  // namespace orrimax::projectile
