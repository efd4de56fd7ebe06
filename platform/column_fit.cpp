#include "platform/column_fit.h"

#include <QFontMetrics>

#include "platform/layout.h"

namespace orrimax::layout {

double columnPoints(const QStringList& texts, int width, double points, bool bold, double minPoints) {
    // Each text is measured once per size at most, and a text that did not
    // fit is tried first at the next size down: a size that fails usually
    // fails on the same few widest texts, so only the size that fits measures
    // them all. Measuring is text shaping, the costliest step of opening the
    // formula window otherwise.
    QStringList order = texts;
    order.removeDuplicates();
    for (double size = points; size > minPoints; size -= 1) {
        const QFontMetrics metrics(font(size, bold));
        qsizetype tooWide = -1;
        for (qsizetype i = 0; i < order.size() && tooWide < 0; ++i)
            if (metrics.horizontalAdvance(order[i]) > width) tooWide = i;
        if (tooWide < 0) return size;
        order.move(tooWide, 0);
    }
    return minPoints;
}

}  // namespace orrimax::layout
