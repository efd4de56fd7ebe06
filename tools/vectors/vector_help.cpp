/*
 * Builds a page of rich-text labels, shapes and a picture at fixed points in the constructor, and
 * keeps track of the single window that shows it. The guarded pointer behind openHelp() is shared
 * by instance(), which fills it when it is empty, and open(), which just reads it. Closing the
 * window deletes it and so empties the pointer, and a later instance() then builds a fresh page.
 * Neither function shows the window; that is left to the caller.
 */
#include "tools/vectors/vector_help.h"

#include <QLabel>
#include <QPointer>

#include "platform/layout.h"
#include "platform/menu_router.h"
#include "platform/shape_widget.h"
#include "platform/picture_canvas.h"

namespace orrimax::vectors {
namespace {

// Paragraphs are set apart by a small gap rather than a whole empty line, so
// the texts fit their boxes at the page's font size.
const char* const kIntroduction =
    "<p style='margin:0 0 7px 0'>A vector is drawn as an arrow. A slanted vector has components in the x and y "
    "directions: an amount of the quantity in each direction.</p>"
    "<p style='margin:0 0 7px 0'>A plane moving at 100 MPH at 60\u00BA North of East moves at 50 MPH east and "
    "86.60 MPH north. The vector's magnitude is 100 MPH and its angle 60\u00BA; the vector triangle below "
    "pictures the problem.</p>"
    "<p style='margin:0'>A vector has two parts: its magnitude and its direction, the angle theta (\u03B8). The "
    "magnitude is the hypotenuse; the other two sides are the x and y components.</p>";

// The numbers must agree with the plane in the introduction: cos 60º is 0.5, so 100 · 0.5 = 50,
// and sin 60º is about 0.8660, so 100 · 0.8660 = 86.60. A change to one text needs the same change
// in the other.
const char* const kExample =
    "<p style='margin:0 0 10px 0'>Finding the velocity in the x and y directions is a matter of right-angle "
    "trigonometry:</p>"
    "<p style='margin:0'>Vx = V\u00B7cos \u03B8 = (100 MPH)\u00B7cos(60\u00BA) = 50 MPH East<br>"
    "Vy = V\u00B7sin \u03B8 = (100 MPH)\u00B7sin(60\u00BA) = 86.60 MPH North</p>";

// The component rows stand in two columns, the second vector's row beside
// the plus sign and the sums under the rule.
const char* const kAddition =
    "<p style='margin:0 0 8px 0'>The magnitudes and angles of several vectors cannot be added directly. "
    "Instead each vector is broken into its x and y components, and the components are added.</p>"
    "<p style='margin:0'>A stands for any vector quantity (velocity, force and the like).</p>"
    "<p style='margin:0; font-size:26px'>&nbsp;</p>"
    "<table cellspacing='0' cellpadding='3'>"
    "<tr><td width='40'></td><td width='96'>Vector One:</td><td width='150'>Ax\u2081 = A\u2081\u00B7cos\u03B8\u2081</td>"
    "<td>Ay\u2081 = A\u2081\u00B7sin\u03B8\u2081</td></tr>"
    "<tr><td></td><td>Vector Two:</td><td>Ax\u2082 = A\u2082\u00B7cos\u03B8\u2082</td>"
    "<td>Ay\u2082 = A\u2082\u00B7sin\u03B8\u2082</td></tr>"
    "<tr><td></td><td></td><td>\u03A3x = Ax\u2081 + Ax\u2082</td><td>\u03A3y = Ay\u2081 + Ay\u2082</td></tr>"
    "</table>"
    "<p style='margin:6px 0 6px 0'>The overall magnitude and angle of the resultant are then:</p>"
    "<table cellspacing='0' cellpadding='0'>"
    "<tr><td width='40'></td><td width='116'>Magnitude:</td><td>M = sqrt( (\u03A3x)\u00B2 + (\u03A3y)\u00B2 )</td></tr>"
    "<tr><td></td><td>Overall Angle:</td><td>\u03B8 = atan(\u03A3y / \u03A3x)</td></tr>"
    "</table>";

// The text is decoded as UTF-8 because it carries degree signs, Greek letters and subscripts. Top
// alignment starts the first line at the box's upper edge, so marks laid over the text from
// outside can be placed by fixed distances.
QLabel* textLabel(QWidget* parent, const char* name, const char* text, const QRect& at, double points) {
    QLabel* l = layout::label(parent, QString::fromLatin1(name), QString::fromUtf8(text), at, points, false,
                              Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    l->setTextFormat(Qt::RichText);
    return l;
}

}  // namespace

namespace {
// A QPointer turns null by itself when the window is destroyed, where a plain pointer would be
// left dangling. As a local static it is made at the first call.
QPointer<VectorHelp>& openHelp() {
    static QPointer<VectorHelp> help;
    return help;
}
}  // namespace

VectorHelp* VectorHelp::instance() {
    if (!openHelp()) openHelp() = new VectorHelp();
    return openHelp();
}

VectorHelp* VectorHelp::open() { return openHelp(); }

VectorHelp::VectorHelp(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("vectorHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(kWidth, kHeight);

    textLabel(this, "Label1", kIntroduction, QRect(20, 47, 503, 152), 13);
    auto* banner = new ShapeWidget(ShapeWidget::Kind::Rect, this);
    banner->setObjectName(QStringLiteral("Rectangle1"));
    banner->setGeometry(0, 0, kWidth, 35);
    banner->setFill(QColor(7, 63, 128));
    banner->setBorder(QColor());
    // The title is a child of the banner, so its position counts from the banner's corner and it
    // is drawn over the blue.
    QLabel* title = layout::label(banner, QStringLiteral("Label2"), QStringLiteral("Much to do about vectors"),
                                  QRect(20, -2, 355, 32), 22, true);
    layout::setTextColour(title, QColor(255, 254, 254));
    textLabel(this, "Label3", kAddition, QRect(20, 315, 504, 279), 13);
    auto* rule = new ShapeWidget(ShapeWidget::Kind::Rect, this);
    rule->setObjectName(QStringLiteral("Rectangle2"));
    // The rule is tied to the table inside Label3: that text starts at y = 315, so the rule lies
    // 146 points down in it. Changing the lines, margins or font size of kAddition means moving
    // this rule and the plus sign too. Both are made after Label3 and therefore lie above it.
    rule->setGeometry(40, 461, 374, 2);
    rule->setFill(Qt::black);
    rule->setBorder(QColor());
    layout::label(this, QStringLiteral("Label4"), QStringLiteral("+"), QRect(40, 431, 15, 38), 20, true);
    auto* canvas = new PictureCanvas(this);
    canvas->setObjectName(QStringLiteral("Canvas1"));
    canvas->setGeometry(34, 199, 75, 100);
    canvas->setFocusPolicy(Qt::NoFocus);
    canvas->setPicture(QStringLiteral("PlaneVector"));
    textLabel(this, "Label5", kExample, QRect(128, 199, 371, 107), 13);
    MenuRouter::instance().addShortcutsTo(this);
}

}  // namespace orrimax::vectors
