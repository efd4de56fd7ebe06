// Renders SVG pictures into one PNG contact sheet, each at 1x and 2x, to check
// the artwork by eye.  Usage:
//   artsheet out.png [--base N] [--cols C] [--dark] [--pixels] file.svg...
//     (--pixels shows the 1x rendering magnified instead of a 2x rendering)
//   artsheet out.png --circuit DIR     (tiles placed over the circuit window's wires)
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QFileInfo>
#include <QDir>
#include <cstdio>

// The picture's size at 1x: that of its view box, or, with a positive base, the view box scaled
// until its longer side equals base. With base 48, a 60 x 45 picture becomes 48 x 36 and a 45 x 60
// one 36 x 48.
static QSizeF baseSize(QSvgRenderer &r, int base) {
    QSizeF s = r.viewBoxF().size();
    if (base > 0) s.scale(base, base, Qt::KeepAspectRatio);
    return s;
}

// Paints squares of 8 pixels behind a picture so that its transparent parts can be seen;
// intersected() trims the squares at the edges to the area. The colours alternate from any
// non-negative start, because a step of 8 raises the quotient by exactly one: x = 5, 13, 21 gives
// 0, 1, 2.
static void checker(QPainter &p, const QRectF &rc, bool dark) {
    QColor a = dark ? QColor(40, 40, 48) : QColor(255, 255, 255);
    QColor b = dark ? QColor(56, 56, 66) : QColor(236, 236, 236);
    for (int y = int(rc.top()); y < rc.bottom(); y += 8)
        for (int x = int(rc.left()); x < rc.right(); x += 8)
            p.fillRect(QRectF(x, y, 8, 8).intersected(rc), ((x / 8 + y / 8) % 2) ? a : b);
}

// Set by main() while it reads the options, before sheet() uses it.
static bool pixelZoom = false;

// Goes through the files twice, because the image's size depends on the largest picture: the first
// pass measures, the second opens each file again and paints it. An invalid file ends the run in
// the first pass, before an image is written.
static int sheet(const QString &out, const QStringList &files, int base, int cols, bool dark) {
    struct Item { QString name; QSizeF size; };
    QList<Item> items;
    qreal cellW = 0, cellH = 0;
    for (const QString &f : files) {
        QSvgRenderer r(f);
        if (!r.isValid()) { std::fprintf(stderr, "invalid: %s\n", qPrintable(f)); return 1; }
        QSizeF s = baseSize(r, base);
        items.push_back({f, s});
        // Room for the 1x picture, a gap of 10 and the 2x picture side by side, plus margins; the
        // height leaves space for the name. A 60 x 45 picture needs 60 * 3 + 30 = 210 by 45 * 2 +
        // 30 = 120.
        cellW = qMax(cellW, s.width() * 3 + 30);
        cellH = qMax(cellH, s.height() * 2 + 30);
    }
    // Rounds up, so a part-filled last row counts: 7 files in 6 columns give (7 + 5) / 6 = 2 rows.
    int rows = (int(items.size()) + cols - 1) / cols;
    QImage img(int(cellW * cols), int(cellH * rows), QImage::Format_ARGB32);
    img.fill(dark ? QColor(30, 30, 36) : QColor(250, 250, 250));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < items.size(); ++i) {
        qreal x0 = (i % cols) * cellW + 5, y0 = (i / cols) * cellH + 5;
        const QSizeF s = items[i].size;
        QRectF r1(x0, y0, s.width(), s.height());
        QRectF r2(x0 + s.width() + 10, y0, s.width() * 2, s.height() * 2);
        checker(p, r1, dark);
        checker(p, r2, dark);
        QSvgRenderer r(items[i].name);
        r.render(&p, r1);
        if (pixelZoom) {
            // The 1x rendering magnified pixel for pixel, to judge it at its real size.
            QImage small(s.toSize(), QImage::Format_ARGB32);
            // A new QImage holds uninitialised memory, which would show through where the picture
            // is transparent.
            small.fill(Qt::transparent);
            QPainter sp(&small);
            sp.setRenderHint(QPainter::Antialiasing);
            r.render(&sp, QRectF(QPointF(0, 0), s));
            sp.end();
            p.save();
            // Without smoothing the enlarged pixels keep hard edges; save() and restore() confine
            // the setting to this image.
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
            p.drawImage(r2, small);
            p.restore();
        } else {
            r.render(&p, r2);
        }
        p.setPen(dark ? Qt::white : Qt::black);
        QFont f("DejaVu Sans"); f.setPixelSize(10); p.setFont(f);
        // The baseline lies 16 below the 2x picture. In the tallest cell, 5 of the 30 spare pixels
        // are above the picture, so 9 remain below the baseline.
        p.drawText(QPointF(x0, y0 + s.height() * 2 + 16), QFileInfo(items[i].name).completeBaseName());
    }
    p.end();
    return img.save(out) ? 0 : 1;
}

// The circuit window's wires and cells, in window coordinates.
static int circuit(const QString &out, const QString &dir, bool dark) {
    QImage img(700 * 2, 330 * 2, QImage::Format_ARGB32);
    img.fill(dark ? QColor(220, 220, 220) : Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The order matters: a point is first moved by (-280, -70), then doubled, so the wire corner
    // (316, 105) lands on pixel (72, 70). With the two calls swapped, the shift would not be
    // doubled.
    p.scale(2, 2);
    p.translate(-280, -70);
    const QRect wires[] = {{316, 105, 3, 250}, {316, 105, 198, 3}, {316, 352, 198, 3}, {511, 105, 3, 250},
                           {511, 105, 198, 3}, {706, 105, 3, 250}, {510, 352, 198, 3}, {709, 105, 194, 3},
                           {900, 105, 3, 250}, {708, 352, 194, 3}};
    for (const QRect &w : wires) p.fillRect(w, Qt::black);
    p.setBrush(Qt::black);
    // The dots sit on the middle of wires 3 wide: 511 + 1.5 = 512.5 and 105 + 1.5 = 106.5.
    for (QPointF c : {QPointF(512.5, 106.5), QPointF(512.5, 353.5), QPointF(707.5, 106.5), QPointF(707.5, 353.5)})
        p.drawEllipse(c, 3.5, 3.5);
    struct Cell { int x, y; const char *pic; };
    const Cell wide[] = {{339, 84, "wire_wide"}, {425, 84, "resistor_wide"}, {535, 84, "resistor_wide_over"},
                         {623, 84, "resistor_wide_clicked"}, {731, 84, "battery_wide_forwards"},
                         {819, 84, "battery_wide_backwards"}, {339, 331, "wire_wide_selected"},
                         {425, 331, "wire_wide_clicked"}, {535, 331, "battery_wide_forwards_selected"},
                         {623, 331, "battery_wide_forwards_clicked"}, {731, 331, "battery_wide_backwards_selected"},
                         {819, 331, "battery_wide_backwards_clicked"}};
    const Cell tall[] = {{295, 192, "battery_tall_forwards"}, {490, 144, "resistor_tall_clicked"},
                         {490, 247, "wire_tall"}, {685, 144, "resistor_tall"}, {685, 247, "battery_tall_backwards"},
                         {879, 141, "battery_tall_forwards_selected"}, {879, 247, "resistor_tall_selected"}};
    // Painted after the wires so that the tiles lie over them. Their positions centre them on a
    // wire: a wide tile at y = 84 has its middle at 84 + 22.5 = 106.5, and a tall one at x = 295
    // has it at 317.5, the middle of the wire at 316.
    for (const Cell &c : wide) QSvgRenderer(dir + "/" + c.pic + ".svg").render(&p, QRectF(c.x, c.y, 60, 45));
    for (const Cell &c : tall) QSvgRenderer(dir + "/" + c.pic + ".svg").render(&p, QRectF(c.x, c.y, 45, 60));
    const int loops[][2] = {{352, 159}, {548, 159}, {742, 159}};
    for (int i = 0; i < 3; ++i)
        QSvgRenderer(dir + QString("/circuit_current_i%1.svg").arg(i + 1)).render(&p, QRectF(loops[i][0], loops[i][1], 125, 125));
    p.end();
    return img.save(out) ? 0 : 1;
}

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    // Taken from the application object, which has already removed the options Qt handles itself,
    // such as -platform.
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) return 2;
    QString out = args.takeFirst();
    int base = 0, cols = 6;
    bool dark = false;
    QStringList files;
    // An option with a value moves i past that value, so it is not taken for a file. --circuit
    // returns at once with what has been read so far, so --dark has to stand before it.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--base") base = args[++i].toInt();
        else if (args[i] == "--cols") cols = args[++i].toInt();
        else if (args[i] == "--dark") dark = true;
        else if (args[i] == "--pixels") pixelZoom = true;
        else if (args[i] == "--circuit") return circuit(out, args[++i], dark);
        else files << args[i];
    }
    return sheet(out, files, base, cols, dark);
}
