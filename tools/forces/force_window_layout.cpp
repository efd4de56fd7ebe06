// The force-diagram window's controls: places in window coordinates (points,
// fonts as pixel sizes of the same number), looks and initial texts.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "platform/layout.h"
#include "platform/shape_widget.h"
#include "platform/picture_canvas.h"
#include "platform/press_accessibility.h"
#include "tools/forces/force_window.h"

namespace orrimax::forces {
namespace {

// showRows and showSelection refit the same labels with a constant of their own, also 13; change
// both together or the sizes will jump once the model is shown.
constexpr double kSystemPoints = 13;
const QColor kNavy(7, 63, 128);
const QColor kUnselected(128, 128, 128);
const QColor kMassOneColour(0, 0, 254);
const QColor kMassTwoColour(16, 127, 64);

// One input row: marker, variable name, value field and unit, from the top.
struct RowPlace {
    // The unit shares fieldTop. Only the tops vary by row; the left edges and sizes are set in
    // buildLeftPanel.
    int markerTop, nameTop, fieldTop;
};
// Sized by kRowCount: if the count grew without new entries here, the added rows would get zeros
// and pile up at the top of the panel.
constexpr RowPlace kRowPlaces[kRowCount] = {
    {81, 75, 75}, {116, 110, 110}, {151, 145, 145}, {185, 180, 180}, {219, 215, 214}, {253, 249, 248}, {287, 283, 282},
};

// The equation lines over the diagram: mass one in blue, mass two in green.
struct EquationPlace {
    const char* name;
    QRect geometry;
    QColor colour;
};
// The order matters: showAll casts a label's place in equations_, which is its place here, to an
// EquationLabel to fetch its text.
const EquationPlace kEquations[4] = {
    {"m1fx", {280, 278, 555, 20}, kMassOneColour},
    {"m1fy", {280, 309, 555, 20}, kMassOneColour},
    {"m2fx", {280, 372, 555, 20}, kMassTwoColour},
    {"m2fy", {280, 402, 555, 20}, kMassTwoColour},
};
// The first mark belongs to mass one and the second to mass two; connectControls uses the same
// index to pick the help text.
const QRect kHelpMarks[2] = {{950, 289, 25, 25}, {950, 388, 25, 25}};

// Further result lines: the layout runs them 800 wide, past the window's
// edge; here they stop at the diagram's right edge and shrink to fit.
constexpr int kLineLeft = 572, kLineWidth = 1023 - kLineLeft;
// Closer together than the labels' height of 24, so neighbours overlap: the first ends at 458 + 24
// = 482, 3 points below the second's top.
constexpr int kLineTops[3] = {458, 479, 502};

// Starts right of the 223-wide panel and below the 31-high strip. Its right edge, 223 + 800 =
// 1023, is the figure kLineWidth is worked out from, so the two must change together.
const QRect kDiagram(223, 31, 800, 508);

QLabel* plainLabel(QWidget* parent, const char* name, const QString& text, const QRect& r, double points = kSystemPoints,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    return layout::label(parent, QString::fromLatin1(name), text, r, points, false, align);
}

}  // namespace

// Fills the pointers that setKeyboardOrder, connectControls and showAll use, so it has to run
// before them.
void ForceWindow::buildLeftPanel() {
    QWidget* c = content();
    auto* header = new ShapeWidget(ShapeWidget::Kind::Rect, c);
    header->setObjectName(QStringLiteral("Rectangle1"));
    header->setGeometry(0, 0, 223, 31);
    header->setFill(kNavy);
    // The top and left edges match the fill, so only the black lower and right edges stand out.
    header->setBevel(kNavy, QColor(0, 0, 0));
    QLabel* caption = layout::label(c, QStringLiteral("Label10"), QStringLiteral("Initial Conditions"), {0, 6, 215, 20}, 15,
                                    true, Qt::AlignCenter);
    layout::setTextColour(caption, QColor(255, 254, 254));

    friction_ = layout::make<QCheckBox>(c, QStringLiteral("frictionCheckbox"), {17, 41, 130, 20});
    friction_->setText(QStringLiteral("Include Friction"));
    // No handler is connected yet, so this does not reach the model; showAll later sets the box
    // from the model.
    friction_->setChecked(true);
    layout::setFont(friction_, kSystemPoints);

    // Every row is built once, with empty name and unit; showRows then fills, shows or hides it
    // for the situation chosen.
    for (int i = 0; i < kRowCount; ++i) {
        const RowPlace& p = kRowPlaces[i];
        InputRowControls& row = rows_[static_cast<std::size_t>(i)];
        row.marker = new ShapeWidget(ShapeWidget::Kind::Oval, c);
        row.marker->setObjectName(QStringLiteral("OvalSelection"));
        row.marker->setGeometry(17, p.markerTop, 14, 14);
        row.marker->setBorder(QColor(0, 0, 0), 1.0);
        row.marker->setFill(kUnselected);
        // Right-aligned to end at 37 + 44 = 81, 4 points before the field at 85, so short and long
        // names keep the same gap.
        row.name = plainLabel(c, "variableName", QString(), {37, p.nameTop, 44, 20}, kSystemPoints,
                              Qt::AlignRight | Qt::AlignVCenter);
        row.field = layout::make<QLineEdit>(c, QStringLiteral("field"), {85, p.fieldTop, 80, 22});
        layout::setFont(row.field, kSystemPoints);
        row.unit = plainLabel(c, "unitName", QString(), {173, p.fieldTop, 42, 20});
        // The casts give the braced list a single element type, which the loop needs because the
        // controls are of different classes.
        for (QWidget* w : {static_cast<QWidget*>(row.marker), static_cast<QWidget*>(row.name),
                           static_cast<QWidget*>(row.field), static_cast<QWidget*>(row.unit)})
            w->setProperty("index", i);
        row.name->setBuddy(row.field);
    }
    buildRangeBox();
}

void ForceWindow::buildRangeBox() {
    const QPoint origin(17, 333);
    rangeBox_ = layout::make<QGroupBox>(content(), QStringLiteral("RangeBox"), {origin, QSize(188, 216)});
    rangeBox_->setTitle(QStringLiteral("Dynamic Range"));
    layout::setFont(rangeBox_, kSystemPoints);
    // Takes window coordinates and makes them relative to the box, the parent of these controls:
    // the slider's (34, 363) becomes (17, 30).
    auto at = [&](int x, int y, int w, int h) { return QRect(x - origin.x(), y - origin.y(), w, h); };

    slider_ = layout::make<QSlider>(rangeBox_, QStringLiteral("RangeSlider"), at(34, 363, 150, 23));
    slider_->setOrientation(Qt::Horizontal);
    slider_->setRange(0, kSweepPositions);
    slider_->setSingleStep(1);
    slider_->setPageStep(20);
    // Reports each position during a drag, not just on release; the real-time change promised by
    // the hint below depends on it.
    slider_->setTracking(true);
    slider_->setAccessibleName(QStringLiteral("Dynamic Range"));

    QLabel* startLabel = plainLabel(rangeBox_, "Label11", QStringLiteral("Start at:"), at(34, 392, 63, 20),
                                    kSystemPoints, Qt::AlignCenter);
    start_ = layout::make<QLineEdit>(rangeBox_, QStringLiteral("startField"), at(101, 392, 66, 22));
    start_->setText(QStringLiteral("0"));
    unitStart_ = plainLabel(rangeBox_, "unitStart", QStringLiteral("m"), at(171, 391, 30, 20));
    QLabel* endLabel = plainLabel(rangeBox_, "Label12", QStringLiteral("End at:"), at(37, 425, 63, 20),
                                  kSystemPoints, Qt::AlignCenter);
    end_ = layout::make<QLineEdit>(rangeBox_, QStringLiteral("EndField"), at(101, 425, 66, 22));
    end_->setText(QStringLiteral("100"));
    unitEnd_ = plainLabel(rangeBox_, "unitEnd", QStringLiteral("m"), at(171, 424, 30, 20));
    for (QLineEdit* e : {start_, end_}) layout::setFont(e, kSystemPoints);
    layout::pair(startLabel, start_);
    layout::pair(endLabel, end_);
    // Must agree with the 0 and 100 set above: those texts are set before connectControls listens
    // to the fields, so this one stays until the user edits either end.
    step_ = plainLabel(rangeBox_, "incText", QStringLiteral("∆ = 1"), at(37, 468, 148, 20), kSystemPoints,
                       Qt::AlignCenter);
    QLabel* hint = plainLabel(rangeBox_, "Label1", QStringLiteral("Use the slider to change the selected variable in real time"),
                              at(29, 500, 163, 42), 11, Qt::AlignCenter);
    hint->setWordWrap(true);
    layout::setTextColour(hint, QColor(102, 102, 102));
}

// Nests the controls: the backdrop holds the scene, and the scene holds the equations, help marks
// and results. Children paint over their parent, so a new scene picture never covers the texts.
void ForceWindow::buildDiagram() {
    QWidget* c = content();
    auto* strip = new ShapeWidget(ShapeWidget::Kind::Rect, c);
    strip->setObjectName(QStringLiteral("Rectangle3"));
    strip->setGeometry(223, 0, 803, 31);
    strip->setFill(QColor(230, 230, 230));
    strip->setBevel(QColor(230, 230, 230), QColor(179, 179, 179));
    title_ = layout::label(c, QStringLiteral("NameDisplay"), QString(), {243, 6, 620, 20}, 16, true);
    layout::setTextColour(title_, QColor(25, 25, 25));

    auto* backdrop = layout::make<PictureCanvas>(c, QStringLiteral("diagramBackdrop"), kDiagram);
    backdrop->setPicture(QStringLiteral("fbd_testImage"));
    // Lies at (0, 0) in the backdrop at the same size, so places relative to the diagram hold for
    // the scene's children too.
    scene_ = layout::make<PictureCanvas>(backdrop, QStringLiteral("diagramScene"), QRect(QPoint(0, 0), kDiagram.size()));

    // Moves a window place into the diagram: the first equation's (280, 278) becomes (57, 247).
    auto inDiagram = [](const QRect& r) { return r.translated(-kDiagram.topLeft()); };
    for (std::size_t k = 0; k < equations_.size(); ++k) {
        const EquationPlace& e = kEquations[k];
        equations_[k] = layout::label(scene_, QString::fromLatin1(e.name), QString(), inDiagram(e.geometry), 17);
        layout::setTextColour(equations_[k], e.colour);
    }
    for (std::size_t k = 0; k < helpMarks_.size(); ++k) {
        helpMarks_[k] = layout::make<PictureCanvas>(scene_, k == 0 ? QStringLiteral("Canvas3") : QStringLiteral("Canvas4"),
                                                    inDiagram(kHelpMarks[k]));
        helpMarks_[k]->setToolTip(QStringLiteral("Show the help pages"));
        helpMarks_[k]->setCursor(Qt::PointingHandCursor);
        helpMarks_[k]->setAccessibleName(k == 0 ? QStringLiteral("Explain the equations of mass one")
                                                : QStringLiteral("Explain the equations of mass two"));
        exposeAsButton(helpMarks_[k]);
    }
    // showResults measures the text against this label's room and falls back to the compact form
    // when it does not fit, so resizing the label changes when that happens.
    main_ = layout::label(scene_, QStringLiteral("accelText"), QString(), inDiagram({279, 461, 281, 62}), 20);
    // Needed for that measurement to hold, as wrapsWithin assumes wrapped lines.
    main_->setWordWrap(true);
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        lines_[k] = layout::label(scene_, QStringLiteral("subCalcText%1").arg(k + 1), QString(),
                                  inDiagram({kLineLeft, kLineTops[k], kLineWidth, 24}), kSystemPoints);
    }
    for (QLabel* l : lines_) l->raise();  // a later line lies over the one above it

    auto* foot = new ShapeWidget(ShapeWidget::Kind::Rect, c);
    foot->setObjectName(QStringLiteral("Rectangle4"));
    // Starts on the diagram's last row, 538, and covers it because it is created later; it ends at
    // 538 + 31 = 569, the content height.
    foot->setGeometry(223, 538, 803, 31);
    foot->setFill(QColor(255, 255, 255));
}

}  // namespace orrimax::forces
