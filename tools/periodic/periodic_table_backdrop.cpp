/*
 * Paints the static table art in window coordinates, from the cell and art tables of the core. The
 * layers go down in a fixed order, each over the last: white band, hover panel, element boxes,
 * swatches, texts. The painting function takes any painter and restores its state; the widget
 * supplies one shifted to its own corner.
 */
#include "tools/periodic/periodic_table_backdrop.h"

#include <QPainter>

#include "core/periodic/element_cells.h"
#include "core/periodic/table_art.h"
#include "platform/colour.h"
#include "platform/text.h"

namespace orrimax::periodic {
namespace {

QRectF rectOf(const CellBox& b) { return QRectF(b.x, b.y, b.w, b.h); }

QFont artFont(int pixels, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

Qt::Alignment alignmentOf(ArtAlign align) {
    switch (align) {
        case ArtAlign::Left: return Qt::AlignLeft | Qt::AlignVCenter;
        case ArtAlign::Right: return Qt::AlignRight | Qt::AlignVCenter;
        case ArtAlign::Centre: break;
    }
    // Centre leaves the switch by its break and ends up here.
    return Qt::AlignCenter;
}

void paintBox(QPainter& p, const ElementCell& cell) {
    // Half a pixel inwards puts the one-pixel outline on whole pixels: a box at x 10, 20 wide, is
    // stroked along 10.5 and 29.5, inside its own area.
    const QRectF r = rectOf(cell.box).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(toQColor(kBoxBorder), 1.0));
    p.setBrush(toQColor(familyStyle(cell.family).fill));
    p.drawRoundedRect(r, 2.5, 2.5);
    p.setPen(toQColor(kArtInk));
    p.setFont(artFont(kBoxNumberPixels, false));
    p.drawText(QRectF(r.x() + 1.5, r.y() + 0.5, r.width() - 2, 8), Qt::AlignLeft | Qt::AlignVCenter,
               QString::number(cell.number));
    p.setFont(artFont(kBoxSymbolPixels, true));
    p.drawText(QRectF(r.x(), r.y() + 7.5, r.width(), r.height() - 8), Qt::AlignCenter, qs(cell.symbol));
}

}  // namespace

void paintPeriodicTableBackdrop(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(rectOf(kArtBand), Qt::white);
    const TableArt& art = tableArt();

    p.setPen(QPen(toQColor(kBoxBorder), 1.0));
    p.setBrush(QColor(247, 249, 253));
    p.drawRoundedRect(rectOf(art.hoverPanel).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

    for (const ElementCell& cell : elementCells()) paintBox(p, cell);

    // Set again because paintBox leaves the pen in the ink colour.
    p.setPen(QPen(toQColor(kBoxBorder), 1.0));
    for (const ArtSwatch& s : art.swatches) {
        p.setBrush(toQColor(s.fill));
        p.drawRoundedRect(rectOf(s.box).adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
    }
    for (const ArtText& t : art.texts) {
        p.setPen(toQColor(t.colour));
        p.setFont(artFont(t.pixels, t.bold));
        p.drawText(rectOf(t.box), alignmentOf(t.align), qs(t.text));
    }
    p.restore();
}

PeriodicTableBackdrop::PeriodicTableBackdrop(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PeriodicTableBackdrop"));
    setGeometry(kArtBand.x, kArtBand.y, kArtBand.w, kArtBand.h);
    // Qt then does not clear the widget before painting, so the white fill of the whole band has
    // to stay.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PeriodicTableBackdrop::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Moves the band's window position to the widget's 0, 0.
    p.translate(-kArtBand.x, -kArtBand.y);
    paintPeriodicTableBackdrop(p);
}

}  // namespace orrimax::periodic
