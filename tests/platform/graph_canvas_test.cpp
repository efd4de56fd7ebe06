// With antialiased round caps the graph canvas fills a line's outline itself
// rather than stroking it with a round-capped pen; what it paints must stay
// what that pen paints: the same ends, width and direction, to within the
// antialiasing's last few levels.
#include "platform/graph_canvas.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

#include "core/draw/picture.h"
#include "platform/colour.h"

using namespace orrimax;

namespace {

// Side of the square in logical units, used both for the picture and for the canvas widget. The
// case coordinates are in these units whatever the pixel ratio.
constexpr int kSize = 60;
constexpr Rgb kInk{15, 127, 255};

// The last two fields have defaults, so a row that omits them describes a line that leaves ink and
// is not moved onto pixel centres.
struct LineCase {
    const char* name;
    double x1, y1, x2, y2;
    double width;
    qreal pixelRatio;
    bool paints = true;
    bool sharp = false;  // one-pixel axis lines on pixel centres
};

// Each channel's largest difference between two images of one size.
int largestDifference(const QImage& a, const QImage& b) {
    // The largest difference is kept rather than an average, so a single wrong pixel at a cap
    // cannot be diluted by the blank area around the line. Alpha is not compared.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

QImage blank(qreal pixelRatio) {
    // At ratio 2 this allocates 120 x 120 device pixels, while the ratio set on the next line
    // keeps painters working in 60 x 60 units. Without it the line would cover only a quarter of
    // the image.
    QImage img(QSize(kSize, kSize) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(pixelRatio);
    img.fill(Qt::white);
    return img;
}

QImage throughCanvas(const LineCase& c) {
    draw::Picture pic(kSize, kSize);
    pic.setColor(kInk);
    pic.setPenWidth(c.width);
    pic.line(c.x1, c.y1, c.x2, c.y2);
    // The lambda hands out the address of the local picture, so the picture is declared first and
    // outlives the canvas.
    GraphCanvas canvas([&pic] { return &pic; }, nullptr, CanvasLook::rounded(c.sharp).over(Qt::white));
    canvas.resize(kSize, kSize);
    QImage img = blank(c.pixelRatio);
    canvas.render(&img);
    return img;
}

QImage throughPen(const LineCase& c) {
    QImage img = blank(c.pixelRatio);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(toQColor(kInk), c.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Only the coordinate across an axis line moves. The sharp axis from (0, 20) to (60, 20) is
    // drawn at y = 20.5, so its one-pixel width fills row 20 instead of half of rows 19 and 20.
    const double shift = c.sharp ? 0.5 : 0;
    p.drawLine(QLineF(c.x1 + (c.x1 == c.x2 ? shift : 0), c.y1 + (c.y1 == c.y2 ? shift : 0),
                      c.x2 + (c.x1 == c.x2 ? shift : 0), c.y2 + (c.y1 == c.y2 ? shift : 0)));
    return img;
}

int inked(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

}  // namespace

TEST(GraphCanvas, RoundedLinesPaintAsARoundCappedPenPaintsThem) {
    const LineCase cases[] = {
        {"one column of a curve, rising", 20, 30, 21, 17.4, 2, 1},
        {"one column of a curve, falling steeply", 20, 5, 21, 52.7, 4, 1},
        {"a flat segment between whole rows", 10, 30, 11, 30, 2, 1},
        {"a gridline on whole pixels", 30, 0, 30, 60, 1, 1},
        {"an axis at half a pixel", 0, 20.5, 60, 20.5, 1, 1},
        {"a sharp axis moved onto pixel centres", 0, 20, 60, 20, 1, 1, true, true},
        {"a long diagonal ray", -5, 58, 64, 3, 3, 1},
        {"no dot where both ends meet", 30, 30, 30, 30, 4, 1, false},
        {"a wide pen", 12, 40, 47, 21, 9, 1},
        {"one column at twice the pixel ratio", 20, 30, 21, 17.4, 2, 2},
        {"a wide diagonal at twice the pixel ratio", 12, 40, 47, 21, 4, 2},
    };
    for (const LineCase& c : cases) {
        const QImage pen = throughPen(c);
        const QImage canvas = throughCanvas(c);
        // Checks the reference itself: two blank images would agree, so a row has to state whether
        // the pen leaves any ink.
        EXPECT_EQ(inked(pen) > 0, c.paints) << c.name;
        EXPECT_LE(largestDifference(pen, canvas), 16) << c.name;
    }
}
