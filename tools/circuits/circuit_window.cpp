// The circuit window's construction: its panels, cells, wires and
// controls laid out, and the opening of the default circuit.
#include "tools/circuits/circuit_window.h"

#include "platform/colour.h"
#include "platform/text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <array>

#include "core/circuits/circuit_text.h"
#include "platform/layout.h"
#include "tools/circuits/circuit_menu_bar.h"
#include "platform/picture_canvas.h"
#include "platform/press_accessibility.h"
#include "platform/shape_widget.h"
#include "tools/circuits/circuit_window_look.h"

namespace orrimax::circuits {
namespace {


const QColor kBlack(0, 0, 0);
const QColor kNearWhite(255, 254, 254);
const QColor kGreyText(127, 127, 127);
const QColor kOpeningHintColour(102, 102, 102);
const QColor kWhite(255, 255, 255);
constexpr auto kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr auto kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr auto kRight = Qt::AlignRight | Qt::AlignVCenter;

// One label as data, made into a widget by makeLabel. The name becomes the object name, by which
// buildLeftPanel finds its labels again; the text is read as UTF-8, which "Ω" needs.
struct LabelRow {
    const char* name;
    QRect geometry;
    const char* text;
    double points;
    bool bold;
    Qt::Alignment align;
    QColor colour;
};

// The left panel's labels, in drawing order (later rows lie above earlier ones):
// the entry row and read-outs, then the calculations band above its grey bar.
const std::array<LabelRow, 5> kReadOutLabels{{
    {"UnitName", {178, 158, 50, 20}, "Ω", 13, false, kLeft, kBlack},
    {"variableName", {32, 158, 52, 20}, "R =", 13, false, kRight, kBlack},
    {"powerText", {31, 260, 192, 23}, "P =  --- W", kResultPoints, false, kCentre, kBlack},
    {"voltageText", {31, 228, 192, 23}, "P =  --- W", kResultPoints, false, kCentre, kBlack},
    {"currentText", {31, 196, 192, 23}, "I = ---- A", kResultPoints, false, kCentre, kBlack},
}};
// "Selected" only fills the result lines until the constructor's closing refresh() writes the
// solution into them.
const std::array<LabelRow, 5> kCalculationLabels{{
    {"Label9", {25, 306, 200, 23}, "Calculations", 14, true, kCentre, kBlack},
    // A near-white copy over it, 3 left and 1 up, so the heading has a shadow.
    {"Label8", {22, 305, 200, 23}, "Calculations", 14, true, kCentre, kNearWhite},
    {"current3", {19, 408, 200, 20}, "Selected", kResultPoints, false, kCentre, kBlack},
    {"current2", {19, 380, 200, 20}, "Selected", kResultPoints, false, kCentre, kBlack},
    {"current1", {19, 351, 200, 20}, "Selected", kResultPoints, false, kCentre, kBlack},
}};
// The headings stand apart from the tables because buildHeader makes each at its own point: the
// two bar headings after the bar they lie on, and this one where its pointer is kept to pair it
// with the component pop-up.
const LabelRow kComponentHeading{"Label5", {28, 91, 192, 23}, "Select component type", 13, false, kCentre, kBlack};
const LabelRow kPanelHeading{"Label6", {-1, 6, 256, 23}, "Component Selection", 16, true, kCentre, kNearWhite};
const LabelRow kDiagramHeading{"Label10", {275, 6, 197, 23}, "Circuit Diagram", 16, true, kLeft, kBlack};

// Black 3-point conductors; mesh 0 is always shown, meshes 2 and 3 come with their branch.
struct WireRow {
    const char* name;
    QRect geometry;
    // The number given to editor_.meshVisible() in refresh(); 0 marks a wire that is never hidden.
    int mesh;
};
// Wires overlap at their ends so that corners close. Rectangle4 covers x 316 to 513, which takes
// in the whole of Rectangle3 at 511 to 513.
const std::array<WireRow, 10> kWires{{
    {"rectangleBranch2_line2", {900, 105, 3, 250}, 3},
    {"rectangleBranch1_line2", {706, 105, 3, 250}, 2},
    {"Rectangle3", {511, 105, 3, 250}, 0},
    {"rectangleBranch2_line3", {708, 352, 194, 3}, 3},
    {"rectangleBranch2_line1", {709, 105, 194, 3}, 3},
    {"rectangleBranch1_line3", {510, 352, 198, 3}, 2},
    {"rectangleBranch1_line1", {511, 105, 198, 3}, 2},
    {"Rectangle5", {316, 352, 198, 3}, 0},
    {"Rectangle4", {316, 105, 198, 3}, 0},
    {"Rectangle1", {316, 105, 3, 250}, 0},
}};

// Junction dots where an inner branch meets the top or bottom wire.
const std::array<WireRow, 4> kJunctions{{
    {"branch1Oval1", {509, 103, 7, 7}, 2},
    {"branch1Oval2", {509, 350, 7, 7}, 2},
    {"branch2oval1", {704, 103, 7, 7}, 3},
    {"branch2Oval2", {704, 350, 7, 7}, 3},
}};

// Each marker is centred across its own loop, to within a pixel: the third spans 742 to 867,
// middle 804.5, between outer wire edges at 706 and 903.
const std::array<WireRow, 3> kArrows{{
    {"current_i1", {352, 159, 125, 125}, 1},
    {"current_i2", {548, 159, 125, 125}, 2},
    {"current_i3", {742, 159, 125, 125}, 3},
}};

struct EquationRow {
    const char* name;
    int top;
};
// Row order counts: refresh() writes s.equations[k] into the k-th label made from this table, and
// uses the same k for currentLabels_, so both lists need the same length.
const std::array<EquationRow, 3> kEquations{{{"eq1", 397}, {"eq2", 426}, {"eq3", 454}}};

QLabel* makeLabel(QWidget* parent, const LabelRow& row) {
    QLabel* l = layout::label(parent, QString::fromLatin1(row.name), QString::fromUtf8(row.text), row.geometry,
                              row.points, row.bold, row.align);
    layout::setTextColour(l, row.colour);
    return l;
}

// The parent owns the shape, so callers may drop the pointer. A new child lies above its earlier
// siblings, which makes the order of calls the stacking order.
ShapeWidget* makeShape(QWidget* parent, ShapeWidget::Kind shape, const char* name, const QRect& geometry,
                       const QColor& fill) {
    auto* s = new ShapeWidget(shape, parent);
    s->setAttribute(Qt::WA_TransparentForMouseEvents);  // the pointer belongs to the cells beneath
    s->setObjectName(QString::fromLatin1(name));
    s->setGeometry(geometry);
    s->setFill(fill);
    return s;
}

// An opaque label on the white window.
void makeOpaque(QLabel* l) {
    // A label paints no background by default, and what lies beneath would show between its
    // letters. The fill uses the palette's Window colour, the same white the constructor gives the
    // content.
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, kWhite);
    l->setPalette(pal);
}

}  // namespace

CircuitWindow::CircuitWindow(QWidget* parent) : ToolWindow(QStringLiteral("zadavezOro"), parent) {
    setOwnMenuBar(makeCircuitMenuBar(this));
    setWindowTitle(QStringLiteral("ZadavezOro"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::CustomizeWindowHint);
    setCloseWindowHides(true);
    setContentSize(964, 494);
    content()->setAutoFillBackground(true);
    QPalette pal = content()->palette();
    pal.setColor(QPalette::Window, kWhite);
    content()->setPalette(pal);

    // The order of the builders matters. buildHeader sets the Tab order with the field and button
    // made by buildLeftPanel, and its blue bar and junction dots must lie above what the other two
    // made. connectControls needs the pointers all three have set.
    buildLeftPanel();
    buildDiagram();
    buildHeader();
    bindMenus();
    connectControls();

    // Opening: the default circuit is solved at once; the first selection
    // follows shortly after, once the window is up.
    editor_.open();
    firstOpenTimer_ = new QTimer(this);
    firstOpenTimer_->setObjectName(QStringLiteral("FirstOpenTimer"));
    // Fires once, so firstOpen() cannot later take the selection back from the user.
    firstOpenTimer_->setSingleShot(true);
    firstOpenTimer_->setInterval(kFirstOpenDelayMs);
    connect(firstOpenTimer_, &QTimer::timeout, this, &CircuitWindow::firstOpen);
    firstOpenTimer_->start();
    // Draws the solved circuit without waiting for the timer: table texts such as "P =  --- W" are
    // replaced, and branch parts are shown or hidden to suit the circuit type.
    refresh();
}

void CircuitWindow::buildLeftPanel() {
    QWidget* c = content();
    // Runs from y 34 to the bottom of the 494-high content. Its top border row is covered by the
    // 35-high blue bar that buildHeader lays over it later.
    auto* placard = makeShape(c, ShapeWidget::Kind::Rect, "Placard1", {0, 34, 255, 460}, QColor(237, 237, 237));
    placard->setBorder(QColor(190, 190, 190));

    colourCodeButton_ = layout::make<QPushButton>(c, QStringLiteral("PushButton1"), {20, 455, 215, 20});
    colourCodeButton_->setText(QStringLiteral("Resistor Color Code Calculator"));
    enterField_ = layout::make<QLineEdit>(c, QStringLiteral("EnterField"), {93, 158, 76, 22});
    layout::setFont(enterField_, kFieldPoints);
    // Read from its sign and first digit once the keyboard leaves it.
    layout::fitTypedField(enterField_, layout::font(kFieldPoints));

    for (const LabelRow& row : kReadOutLabels) makeLabel(c, row);
    // Made between the two label tables so that it lies under the "Calculations" heading and its
    // near-white copy.
    makeShape(c, ShapeWidget::Kind::Rect, "Rectangle9", {0, 304, 255, 25}, QColor(102, 102, 102));
    for (const LabelRow& row : kCalculationLabels) makeLabel(c, row);

    // Gives null for a name that no label has, and refresh() uses these pointers unchecked, so the
    // names here must match the tables exactly.
    auto find = [c](const char* name) { return c->findChild<QLabel*>(QString::fromLatin1(name)); };
    unitName_ = find("UnitName");
    variableName_ = find("variableName");
    currentText_ = find("currentText");
    voltageText_ = find("voltageText");
    powerText_ = find("powerText");
    // Listed 1 to 3 although the table draws them 3 to 1, because refresh() pairs entry k with
    // s.currents[k].
    currentLabels_ = {find("current1"), find("current2"), find("current3")};
}

void CircuitWindow::buildDiagram() {
    QWidget* c = content();
    // Wires come before the cells, so that a cell's picture lies over the conductor it interrupts.
    for (const WireRow& row : kWires) {
        auto* wire = makeShape(c, ShapeWidget::Kind::Rect, row.name, row.geometry, kBlack);
        // Only branch wires are kept for refresh() to show and hide. Rectangle3, mesh 0, is left
        // out and stays visible; rectangleBranch1_line2, mesh 2, goes in.
        if (row.mesh > 1) meshWidgets_.push_back({row.mesh, wire});
    }
    for (const CellPlace& place : kCellPlaces) {
        const bool isWide = place.cell.orientation == Orientation::Horizontal;
        auto* canvas = new PictureCanvas(c);
        // Cells of one orientation share an object name; the "index" property goes with it to tell
        // them apart.
        canvas->setObjectName(isWide ? QStringLiteral("canvasWide") : QStringLiteral("canvasTall"));
        canvas->setProperty("index", place.cell.index);
        canvas->setGeometry(place.left, place.top, isWide ? kWideCellWidth : kTallCellWidth,
                            isWide ? kWideCellHeight : kTallCellHeight);
        // Copied into the handlers below, which run long after this loop has ended.
        const CellRef cell = place.cell;
        exposeAsButton(canvas);  // named in refresh()
        connect(canvas, &PictureCanvas::pressed, this, [this, cell] { clickCell(cell); });
        // Entering and leaving change the editor's state, so both redraw here; clickCell() does
        // its own refresh.
        connect(canvas, &PictureCanvas::entered, this, [this, cell] {
            editor_.pointerEntered(cell);
            refresh();
        });
        connect(canvas, &PictureCanvas::left, this, [this, cell] {
            editor_.pointerLeft(cell);
            refresh();
        });
        cells_.push_back({cell, canvas});
    }
    for (const EquationRow& row : kEquations) {
        QLabel* l = layout::label(c, QString::fromLatin1(row.name), QStringLiteral("Selected"), {316, row.top, 500, 20}, kEquationPoints);
        layout::setTextColour(l, kGreyText);
        makeOpaque(l);
        equationLabels_.push_back(l);
    }
}

void CircuitWindow::buildHeader() {
    QWidget* c = content();
    displayCanvas_ = new PictureCanvas(c);
    displayCanvas_->setObjectName(QStringLiteral("displayCanvas"));
    displayCanvas_->setGeometry(91, 42, kWideCellWidth, kWideCellHeight);

    makeShape(c, ShapeWidget::Kind::Rect, "Rectangle7", {0, 0, 255, 35}, QColor(7, 63, 128));
    makeLabel(c, kPanelHeading);
    QLabel* label5 = makeLabel(c, kComponentHeading);

    auto* bar = makeShape(c, ShapeWidget::Kind::Rect, "Rectangle8", {255, 0, 708, 35}, QColor(230, 230, 230));
    bar->setBevel(QColor(230, 230, 230), QColor(179, 179, 179));
    circuitTypePopup_ = layout::make<QComboBox>(c, QStringLiteral("circuitTypePopup"), {683, 7, 260, 20});
    // The row number stands for the type in both directions: refresh() selects the row equal to
    // the enum's value, and connectControls turns a chosen row back with circuitTypeFromRow. The
    // table must therefore keep the enum's order.
    for (const CircuitTypeRow& row : kCircuitTypes) circuitTypePopup_->addItem(qs(row.text));
    circuitTypePopup_->setAccessibleName(QStringLiteral("Circuit type"));
    makeLabel(c, kDiagramHeading);
    currentBox_ = layout::make<QCheckBox>(c, QStringLiteral("currentBox"), {547, 7, 146, 20});
    currentBox_->setText(QStringLiteral("Show currents"));

    // A 7-pixel dot shares its middle with the 3-pixel wire: x 509 to 515 and 511 to 513 both
    // centre on 512.
    for (const WireRow& row : kJunctions)
        meshWidgets_.push_back({row.mesh, makeShape(c, ShapeWidget::Kind::Oval, row.name, row.geometry, kBlack)});
    // Kept apart from meshWidgets_ because refresh() also sets a picture on them, casting each
    // widget to PictureCanvas; nothing of another class may go into arrows_.
    for (const WireRow& row : kArrows) {
        auto* arrow = new PictureCanvas(c);
        arrow->setObjectName(QString::fromLatin1(row.name));
        arrow->setGeometry(row.geometry);
        arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
        arrows_.push_back({row.mesh, arrow});
    }

    warningLabel_ = layout::label(c, QStringLiteral("WarningLabel"), qs(kHintText), {276, 44, 531, 23}, kResultPoints);
    layout::setTextColour(warningLabel_, kOpeningHintColour);
    makeOpaque(warningLabel_);

    // Never seen: the window's default button. Return (or Enter) anywhere in
    // the window while it is in front presses it and stores the value.
    enterButton_ = layout::make<QPushButton>(c, QStringLiteral("enterButton"), {975, -57, 188, 20});
    // The button lies beyond the 964-wide content and above its top, so Tab must not be able to
    // land on it.
    enterButton_->setFocusPolicy(Qt::NoFocus);
    // Enter on the keypad carries the keypad modifier, which makes it a key sequence of its own.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                                    QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)}) {
        auto* press = new QShortcut(keys, this);
        press->setContext(Qt::WindowShortcut);
        // Goes through click(), so the keys end in the same clicked handler, which calls
        // editor_.pressReturn().
        connect(press, &QShortcut::activated, enterButton_, &QPushButton::click);
    }

    itemSelectPopUp_ = layout::make<QComboBox>(c, QStringLiteral("itemSelectPopUp"), {32, 126, 192, 20});
    // Rows are added in code order, since a chosen row is read back as a component code. Each code
    // below kComponentCount must name a component, because the result is dereferenced unchecked.
    for (int code = 0; code < kComponentCount; ++code)
        itemSelectPopUp_->addItem(qs(componentText(*componentFromCode(code))));
    layout::pair(label5, itemSelectPopUp_);

    // Tab follows the layout: the row at the top (left to right), then the
    // component pop-up above its value field, then the colour-code button below.
    setTabOrder(currentBox_, circuitTypePopup_);
    // Each call places its second widget after its first, so the calls form a chain: each starts
    // with the widget the one before ended on.
    setTabOrder(circuitTypePopup_, itemSelectPopUp_);
    setTabOrder(itemSelectPopUp_, enterField_);
    setTabOrder(enterField_, colourCodeButton_);
}

}  // namespace orrimax::circuits
