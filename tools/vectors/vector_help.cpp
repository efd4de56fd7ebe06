#include "tools/vectors/vector_help.h"

#include <QLabel>

#include "platform/layout.h"
#include "platform/shape_widget.h"
#include "resources/picture_canvas.h"

namespace orrimax::vectors {
namespace {

const char* const kIntroduction =
    "A vector is drawn as an arrow. A vector that points at a slant has components in the x and the y "
    "direction: an amount of the quantity acts in each direction.\n\n"
    "For example, a plane moving at 100 MPH at 60\u00BA North of East is moving at 50 MPH toward the east and "
    "at 86.60 MPH toward the north. The vector's magnitude is 100 MPH and its angle is 60\u00BA. The vector "
    "triangle below pictures the problem.\n\n"
    "A vector has two parts: its magnitude and its direction, the angle theta (\u03B8). The magnitude is the "
    "hypotenuse of the triangle; the adjacent and opposite sides are the x and y components.";

const char* const kExample =
    "Finding the velocity in the x and y directions is a matter of right-angle trigonometry:\n\n"
    "Vx = V\u00B7cos \u03B8 = (100 MPH)\u00B7cos(60\u00BA) = 50 MPH East\n"
    "Vy = V\u00B7sin \u03B8 = (100 MPH)\u00B7sin(60\u00BA) = 86.60 MPH North";

const char* const kAddition =
    "The magnitudes and angles of several vectors cannot be added directly. Instead each vector is broken "
    "into its x and y components, and the components are added.\n\n"
    "A stands for any vector quantity (velocity, force and the like).\n\n"
    "\t\tVector One:   Ax\u2081 = A\u2081\u00B7cos\u03B8\u2081   \t\tAy\u2081 = A\u2081\u00B7sin\u03B8\u2081\n"
    "\t\tVector Two:   Ax\u2082 = A\u2082\u00B7cos\u03B8\u2082   \t\tAy\u2082 = A\u2082\u00B7sin\u03B8\u2082\n"
    "\t\t\t\t\t\u03A3x = Ax\u2081 + Ax\u2082   \t\t\u03A3y = Ay\u2081 + Ay\u2082\n\n"
    "The overall magnitude and angle of the resultant are then:\n\n"
    "\t\tMagnitude:   M = sqrt( (\u03A3x)\u00B2 + (\u03A3y)\u00B2 )\n"
    "\t\tOverall Angle:   \u03B8 = atan(\u03A3y / \u03A3x)\n";

QLabel* textLabel(QWidget* parent, const char* name, const char* text, const QRect& at, double points) {
    QLabel* l = layout::label(parent, QString::fromLatin1(name), QString::fromUtf8(text), at, points, false,
                              Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
}

}  // namespace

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
    QLabel* title = layout::label(banner, QStringLiteral("Label2"), QStringLiteral("Much to do about vectors"),
                                  QRect(20, -2, 355, 32), 22, true);
    layout::setTextColour(title, QColor(255, 254, 254));
    QLabel* addition = textLabel(this, "Label3", kAddition, QRect(20, 315, 504, 279), 13);
    addition->setWordWrap(false);
    auto* rule = new ShapeWidget(ShapeWidget::Kind::Rect, this);
    rule->setObjectName(QStringLiteral("Rectangle2"));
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
}

}  // namespace orrimax::vectors
