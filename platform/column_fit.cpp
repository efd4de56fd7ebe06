#include "platform/column_fit.h"

#include <QFontMetrics>

#include "platform/layout.h"

namespace orrimax::layout {

double columnPoints(const QStringList& texts, int width, double points, bool bold, double minPoints) {
    for (double size = points; size > minPoints; size -= 1) {
        const QFontMetrics metrics(font(size, bold));
        bool fits = true;
        for (const QString& text : texts) fits = fits && metrics.horizontalAdvance(text) <= width;
        if (fits) return size;
    }
    return minPoints;
}

}  // namespace orrimax::layout
