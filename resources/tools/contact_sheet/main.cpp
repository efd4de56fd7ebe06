// Contact sheet of the formula cards: renders every picture named in a names
// file (one name a line, default <dir>/NAMES.txt) into one PNG grid, each card
// at the formula canvas's size (333 x 125) times the chosen scale, with its
// name underneath. A name whose SVG is missing or does not parse gets a red
// cell, so a gap in the catalogue shows at a glance. It exits with 1 when a
// picture is missing, invalid or draws nothing, or the sheet is not written.
//
// usage: contact_sheet <dir> <out.png> [--scale N] [--columns N] [--names FILE]
//                      [--only NAME[,NAME...]]

#include <QColor>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QStringList>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>

#include <cstdio>

namespace {

constexpr int kCanvasWidth = 333;   // the formula window's picture canvas
constexpr int kCanvasHeight = 125;

struct Options {
    QString dir;
    QString out;
    QString namesFile;
    QStringList only;
    int scale = 1;
    int columns = 4;
};

bool parseOptions(const QStringList& args, Options& o)
{
    QStringList rest;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--scale" && hasValue) {
            o.scale = args[++i].toInt();
        } else if (a == "--columns" && hasValue) {
            o.columns = args[++i].toInt();
        } else if (a == "--names" && hasValue) {
            o.namesFile = args[++i];
        } else if (a == "--only" && hasValue) {
            o.only = args[++i].split(',', Qt::SkipEmptyParts);
        } else {
            rest << a;
        }
    }
    if (rest.size() != 2 || o.scale < 1 || o.columns < 1)
        return false;
    o.dir = rest[0];
    o.out = rest[1];
    if (o.namesFile.isEmpty())
        o.namesFile = o.dir + "/NAMES.txt";
    return true;
}

QStringList readNames(const QString& path)
{
    QStringList names;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return names;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty())
            names << line;
    }
    return names;
}

// A card that shows no more than two colours draws nothing on the panel.
bool blank(const QImage& sheet, const QRect& card)
{
    QSet<QRgb> colours;
    for (int y = card.top(); y <= card.bottom() && colours.size() <= 2; y += 2)
        for (int x = card.left(); x <= card.right() && colours.size() <= 2; x += 2)
            colours.insert(sheet.pixel(x, y));
    return colours.size() <= 2;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    Options o;
    if (!parseOptions(app.arguments(), o)) {
        std::fprintf(stderr, "usage: contact_sheet <dir> <out.png> [--scale N] [--columns N] "
                             "[--names FILE] [--only NAME,...]\n");
        return 2;
    }
    const QStringList names = o.only.isEmpty() ? readNames(o.namesFile) : o.only;
    if (names.isEmpty()) {
        std::fprintf(stderr, "no names in %s\n", qPrintable(o.namesFile));
        return 1;
    }

    const int cardW = kCanvasWidth * o.scale;
    const int cardH = kCanvasHeight * o.scale;
    const int gap = 12 * o.scale;
    const int labelH = 18 * o.scale;
    const int columns = std::min<int>(o.columns, names.size());
    const int rows = (names.size() + columns - 1) / columns;
    const int cellW = cardW + gap;
    const int cellH = cardH + labelH + gap;

    QImage sheet(columns * cellW + gap, rows * cellH + gap, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xE4, 0xE8, 0xEF));  // stands in for the formula window's panel
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    QFont labelFont("DejaVu Sans");
    labelFont.setPixelSize(11 * o.scale);
    p.setFont(labelFont);

    int failures = 0;
    for (int i = 0; i < names.size(); ++i) {
        const QRect card(gap + (i % columns) * cellW, gap + (i / columns) * cellH, cardW, cardH);
        QSvgRenderer renderer(o.dir + "/" + names[i] + ".svg");
        if (renderer.isValid()) {
            renderer.render(&p, card);  // stretched into the whole canvas, as the window draws it
            p.setPen(QColor(0x1F, 0x3A, 0x5F));
            if (blank(sheet, card)) {
                ++failures;
                std::fprintf(stderr, "%s: draws nothing\n", qPrintable(names[i]));
            }
        } else {
            ++failures;
            p.fillRect(card, QColor(0xF8, 0xD7, 0xD7));
            p.setPen(QColor(0xC0, 0x20, 0x20));
            p.drawLine(card.topLeft(), card.bottomRight());
            p.drawLine(card.topRight(), card.bottomLeft());
        }
        const QRect label(card.left(), card.bottom() + 2 * o.scale, cardW, labelH);
        p.drawText(label, Qt::AlignLeft | Qt::AlignTop, QString::number(i + 1) + "  " + names[i]);
    }
    p.end();

    if (!sheet.save(o.out) || QImageReader(o.out).size() != sheet.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(o.out));
        return 1;
    }
    std::printf("%lld pictures, %d missing or invalid -> %s\n",
                static_cast<long long>(names.size()), failures, qPrintable(o.out));
    return failures == 0 ? 0 : 1;
}
