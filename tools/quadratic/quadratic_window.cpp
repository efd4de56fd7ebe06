#include "tools/quadratic/quadratic_window.h"

#include <algorithm>

#include <QComboBox>
#include <QFontMetricsF>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>

#include "core/numbers/number_text.h"
#include "core/quadratic/badges.h"
#include "core/quadratic/quadratic_graph.h"
#include "platform/layout.h"
#include "platform/text.h"
#include "platform/window_registry.h"
#include "platform/picture_cache.h"
#include "platform/graph_canvas.h"
#include "platform/picture_canvas.h"
#include "tools/quadratic/help_icon_button.h"

namespace orrimax::quadratic {
namespace {

void showPair(PictureCanvas* canvas, const PicturePair& pair) {
    canvas->setPicturePair(QString::fromLatin1(pair.small), QString::fromLatin1(pair.large), kScalingFactor);
}

constexpr int kWidth = 740, kHeight = 360;

// The radical's overbar over b² − 4ac: from the top of the root sign (drawn
// in the backdrop) to just past the end of the term's text, never past the
// fraction line's end.
constexpr QPointF kRadicalTop{183, 139};
constexpr double kRadicalMinEnd = 200, kRadicalMaxEnd = 376, kRadicalPad = 4;
constexpr double kRadicalPen = 1.6;
constexpr double kSmallestRadicandPoints = 7;
const QColor kFormulaInk(31, 58, 95);

struct FieldRow {
    const char* name;
    const char* coefficient;
    QRect geometry;
};
constexpr FieldRow kFields[] = {
    {"a_field", "a", {21, 28, 74, 22}},
    {"b_field", "b", {144, 27, 73, 22}},
    {"c_field", "c", {265, 28, 74, 22}},
};

struct TermRow {
    const char* name;
    const char* text;
    QRect geometry;
    Qt::Alignment align;
};
constexpr TermRow kTerms[] = {
    {"bterm", "-b", {86, 144, 58, 20}, Qt::AlignRight | Qt::AlignVCenter},
    {"squareterm", "b\u00b2 - 4ac", {185, 144, 186, 20}, Qt::AlignLeft | Qt::AlignVCenter},
    {"dterm", "2a", {92, 176, 277, 20}, Qt::AlignCenter},
};

struct SliderRow {
    const char* name;
    Qt::Orientation orientation;
    QRect geometry;
    const char* tip;
};
constexpr SliderRow kSliders[] = {
    {"Slider1", Qt::Horizontal, {543, 321, 118, 23}, "Use this slider to expand the graph horizontally"},
    {"Slider2", Qt::Vertical, {704, 79, 15, 233}, "Use this slider to expand the graph vertically"},
};

}  // namespace

QuadraticWindow::QuadraticWindow(QWidget* parent) : ToolWindow(QStringLiteral("Quadratic"), parent) {
    setWindowTitle(QStringLiteral("Quadratic"));
    setContentSize(kWidth, kHeight);
    content()->installEventFilter(this);
    QWidget* c = content();

    QLineEdit** fields[] = {&a_, &b_, &c_};
    for (int i = 0; i < 3; ++i) {
        const FieldRow& row = kFields[i];
        auto* field = layout::make<QLineEdit>(c, QString::fromLatin1(row.name), row.geometry);
        field->setAlignment(Qt::AlignRight);
        field->setToolTip(QStringLiteral("The \"%1\" coefficient of a quadratic equation").arg(QLatin1String(row.coefficient)));
        field->setAccessibleName(QStringLiteral("Coefficient %1").arg(QLatin1String(row.coefficient)));
        connect(field, &QLineEdit::textChanged, this, &QuadraticWindow::solve);
        // A long typed coefficient is set smaller, and read from its sign once the field is left.
        layout::fitTypedField(field);
        *fields[i] = field;
    }
    buildFormula();
    setTabOrder(a_, b_);
    setTabOrder(b_, c_);
    setTabOrder(c_, helpIcon_);
    buildGraph();
    // Then the graph's controls as they stand: the vertical zoom at its
    // right, and the row under it, the tick spacing before the horizontal zoom.
    setTabOrder(helpIcon_, yZoom_);
    setTabOrder(yZoom_, ticks_);
    setTabOrder(ticks_, xZoom_);
    redrawGraph();
}

void QuadraticWindow::buildFormula() {
    QWidget* c = content();
    root1_ = layout::label(c, QStringLiteral("resultfield1"), QString(), {84, 250, 255, 22}, 16);
    root2_ = layout::label(c, QStringLiteral("resultfield2"), QString(), {84, 285, 246, 22}, 16);
    // The roots are read out by their text; "Root" says what they are.
    for (QLabel* root : {root1_, root2_}) {
        root->setToolTip(QStringLiteral("Quadratric formula results"));
        root->setAccessibleDescription(QStringLiteral("Root"));
    }
    QLabel** terms[] = {&bTerm_, &squareTerm_, &denominatorTerm_};
    for (int i = 0; i < 3; ++i) {
        const TermRow& row = kTerms[i];
        *terms[i] = layout::label(c, QString::fromLatin1(row.name), QString::fromUtf8(row.text), row.geometry, 16,
                                  false, row.align);
    }

    badge_ = layout::make<PictureCanvas>(c, QStringLiteral("errorcanvas"), {5, 314, 393, 35});
    helpIcon_ = layout::make<HelpIconButton>(c, QStringLiteral("Canvas3"), {346, 183, 25, 25});
    helpIcon_->setToolTip(QStringLiteral("Show the help pages"));
    helpIcon_->setAccessibleName(QStringLiteral("Show the help pages"));
    connect(helpIcon_, &HelpIconButton::clicked, this,
            [] { WindowRegistry::instance().show(QStringLiteral("helpwindow")); });
}

void QuadraticWindow::buildGraph() {
    QWidget* c = content();
    canvas_ = new GraphCanvas([this] { return &graph_; }, c, CanvasLook::rounded(true));
    canvas_->setObjectName(QStringLiteral("Canvas1"));
    canvas_->setGeometry(427, 45, 266, 266);
    canvas_->setAccessibleName(QStringLiteral("Graph of the parabola"));

    QSlider** sliders[] = {&xZoom_, &yZoom_};
    for (int i = 0; i < 2; ++i) {
        const SliderRow& row = kSliders[i];
        auto* slider = layout::make<QSlider>(c, QString::fromLatin1(row.name), row.geometry);
        slider->setOrientation(row.orientation);
        slider->setRange(1, 100);
        slider->setValue(1);
        slider->setSingleStep(1);
        slider->setPageStep(1);
        slider->setTracking(true);
        slider->setToolTip(QString::fromLatin1(row.tip));
        slider->setAccessibleName(i == 0 ? QStringLiteral("Horizontal zoom") : QStringLiteral("Vertical zoom"));
        connect(slider, &QSlider::valueChanged, this, &QuadraticWindow::redrawGraph);
        *sliders[i] = slider;
    }

    ticks_ = layout::make<QComboBox>(c, QStringLiteral("scalemenu"), {470, 319, 61, 22});
    for (int spacing : kTickSpacings) ticks_->addItem(QString::number(spacing));
    ticks_->setCurrentIndex(1);
    ticks_->setToolTip(QStringLiteral("Choose how often you want the tick marks on the graph to appear"));
    ticks_->setAccessibleName(QStringLiteral("Tick spacing"));
    connect(ticks_, &QComboBox::currentIndexChanged, this, &QuadraticWindow::redrawGraph);
}

void QuadraticWindow::solve() {
    const QuadraticSolution s = solveQuadratic(a_->text().toStdString(), b_->text().toStdString(),
                                               c_->text().toStdString());
    // Each text smaller where it would not fit its label: cut off, a
    // right-aligned −b loses its sign, a complex root its denominator and
    // b² − 4ac its last factor. The two roots keep one size; b² − 4ac, which
    // writes out three coefficients, may go smaller than the one-number terms.
    // Where even the least size cannot hold a text's digits, it shows the
    // same numbers in exponent form.
    const layout::ReadoutLine roots[] = {{root1_, qs(s.root1), qs(s.root1Compact)},
                                         {root2_, qs(s.root2), qs(s.root2Compact)}};
    layout::setReadoutColumn(roots, 16);
    layout::setReadoutText(bTerm_, qs(s.bTerm), qs(s.bTermCompact), 16);
    layout::setReadoutText(squareTerm_, qs(s.squareTerm), qs(s.squareTermCompact), 16, kSmallestRadicandPoints);
    layout::setReadoutText(denominatorTerm_, qs(s.denominatorTerm), qs(s.denominatorTermCompact), 16);
    content()->update(QRectF(kRadicalTop.x() - 2, kRadicalTop.y() - 2, kRadicalMaxEnd - kRadicalTop.x() + 4, 4)
                          .toAlignedRect());
    status_ = s.status;
    showPair(badge_, badgePictures(status_));
    redrawGraph();
}

void QuadraticWindow::redrawGraph() {
    GraphInputs in;
    in.a = parseNumberF(a_->text().toStdString());
    in.b = parseNumberF(b_->text().toStdString());
    in.c = parseNumberF(c_->text().toStdString());
    in.xZoom = static_cast<float>(xZoom_->value());
    in.yZoom = static_cast<float>(yZoom_->value());
    in.tickIndex = ticks_->currentIndex();
    graph_ = quadraticGraph(in);
    canvas_->update();
}

double QuadraticWindow::radicalEnd() const {
    const double textEnd = squareTerm_->x() + squareTerm_->contentsRect().left() +
                           QFontMetricsF(squareTerm_->font()).horizontalAdvance(squareTerm_->text());
    return std::clamp(textEnd + kRadicalPad, kRadicalMinEnd, kRadicalMaxEnd);
}

bool QuadraticWindow::eventFilter(QObject* watched, QEvent* event) {
    // The backdrop under every control.
    if (watched == content() && event->type() == QEvent::Paint) {
        // Rendered once per pixel ratio: every control's repaint repaints the backdrop under it.
        QPainter p(content());
        if (auto backdrop = picture(QStringLiteral("image144")))
            p.drawPixmap(0, 0, backdrop->keptPixmap(QSize(kWidth, kHeight), content()->devicePixelRatioF()));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kFormulaInk, kRadicalPen, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(kRadicalTop, QPointF(radicalEnd(), kRadicalTop.y()));
        return false;
    }
    return ToolWindow::eventFilter(watched, event);
}

}  // namespace orrimax::quadratic
