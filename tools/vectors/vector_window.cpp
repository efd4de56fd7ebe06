/*
 * Builds the calculator window from the control table and keeps the screen in step with calc_,
 * which holds the vectors and works out the results. A typed value, quadrant or angle reference
 * goes into calc_ first, and refresh() then redraws the list, read-outs, segments and pictures
 * from it. Choosing another vector goes through load(), which also rewrites the selectors and
 * entry fields. Writes to those controls are made with their signals blocked, since they would
 * otherwise come back as user input. The controls must exist before they are connected, and both
 * steps must be done before the first load.
 */
#include "tools/vectors/vector_window.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "platform/choice_box.h"
#include "platform/colour.h"
#include "platform/field_entry.h"
#include "platform/layout.h"
#include "platform/services.h"
#include "platform/shape_widget.h"
#include "platform/striped_delegate.h"
#include "platform/text.h"
#include "platform/picture_canvas.h"
#include "platform/shown_rows.h"
#include "platform/window_registry.h"
#include "tools/vectors/calculator_controls.h"
#include "tools/vectors/segmented_control.h"
#include "tools/vectors/vector_help.h"
#include "tools/vectors/vector_menu_bar.h"

namespace orrimax::vectors {
namespace {

constexpr int kColumns = 5;
constexpr int kListRowHeight = 16;

// The read-outs of the right column, and the widest texts the angle read-outs
// can show (every angle lies between 0 and 90; the origin's below 360). At
// the opening width they must end inside the window.
constexpr const char* kReadouts[] = {"xnetStatic", "ynetStatic", "xnetText", "ynetText", "resultantMagnitude",
                                     "resultantAngleOne", "resultantAngleTwo", "anglefromOrigin"};
constexpr const char* kWidestAngles[] = {
    "\u03B8 = 88.88\u00BA North of East", "\u03B8 = 88.88\u00BA North of West",
    "\u03B8 = 88.88\u00BA South of West", "\u03B8 = 88.88\u00BA South of East",
    "\u0278 = 88.88\u00BA East of North", "\u0278 = 88.88\u00BA West of North",
    "\u0278 = 88.88\u00BA West of South", "\u0278 = 88.88\u00BA East of South"};
constexpr int kEdgeMargin = 6;
const char* const kHeadings[kColumns] = {"#", "Mag", "Angle(\u00BA)", "X", "Y"};

// The labels of the two entry fields by mode.
struct ModeLabels {
    // The captions of the first and second field, and the mark after the second; an empty unit
    // blanks the mark.
    const char* first;
    const char* second;
    const char* unit;
};
// Row 0 is for magnitude and direction, row 1 for components. showModeLabels() also measures row
// 0's first caption to size both labels, whichever mode is on.
constexpr ModeLabels kModeLabels[] = {{"Magnitude =", "Angle =", "\u00BA"}, {"X =", "Y =", ""}};

// Keyboard order.
constexpr const char* kTabOrder[] = {"vectorData", "enterPopUp", "quadrantControl", "magField", "angleField",
                                     "vectorNumPopup", "angleControl", "nextButton", "previousButton", "nextButton1"};

// Navigation commands and the quadrant each chooses.
struct QuadrantCommand {
    const char* item;
    int quadrant;
};
// Quadrants count from 1 here and in calc_, whereas the segments of the quadrant control count
// from 0.
constexpr QuadrantCommand kQuadrantCommands[] = {{"NavigationChooseQuadrantOne", 1},
                                                 {"NavigationChooseQuadrantTwo", 2},
                                                 {"NavigationChooseQuadrantThree", 3},
                                                 {"NavigationChooseQuadrantFour", 4}};

QColor sumColour(bool negative) { return negative ? QColor(255, 0, 0) : QColor(0, 0, 0); }

}  // namespace

const QString VectorWindow::kNotClickable = QStringLiteral(
    "No ... this is not a clickable item. Change the quadrant and angle reference using the buttons instead! :) ");

VectorWindow::VectorWindow(QWidget* parent) : ToolWindow(QStringLiteral("vectorWindow"), parent) {
    setWindowTitle(QStringLiteral("Vector Calculator"));
    setOwnMenuBar(makeVectorMenuBar(this));
    setContentSize(kWidth, kHeight, false);
    // The opening size is also the smallest, so the growth that resizeEvent() adds to the table's
    // positions does not turn negative.
    content()->setMinimumSize(kWidth, kHeight);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowFullscreenButtonHint, false);
    build();
    connectControls();
    bindMenus();
    // Vector 1 is current: its values, quadrant "1", "Horizontal" and "Mag+Direction".
    load(0);
}

// Makes the widgets in table order, which is also their stacking order, and files each under its
// name. The other methods find labels and buttons by that name, so a row renamed in the table must
// be renamed in the lookups too.
void VectorWindow::build() {
    for (const CalcControl& row : calculatorControls()) {
        QWidget* w = create(row);
        const QString name = QString::fromLatin1(row.name);
        w->setObjectName(name);
        // For segments, row.w is the width of one segment and the control has already sized
        // itself: four titles at a width of 30 make it 120 wide. Setting the row's geometry would
        // squeeze it into the width of one segment.
        if (row.kind != CalcKind::Segments) w->setGeometry(row.x, row.y, row.w, row.h);
        else w->move(row.x, row.y);
        if (row.accessible) layout::setAccessibleLabel(w, QString::fromUtf8(row.accessible));
        controls_.add(name, w);
    }
    // The degree mark sits inside the "Data" frame; the frame draws below the fields.
    controls_.at(QStringLiteral("GroupBox1"))->lower();
    // Needs the labels in place, because the room for the text is counted from a label's x
    // position.
    fitReadouts();
    controls_.setTabChain(kTabOrder);
}

void VectorWindow::fitReadouts() {
    // One size for every read-out: the largest at which each worded angle
    // ends a margin inside the window's opening width.
    const QLabel* angle = controls_.get<QLabel>(QStringLiteral("resultantAngleTwo"));
    // In a window 700 wide, a label at x = 400 would leave 700 - 6 - 400 = 294 points for its
    // text. The room comes from resultantAngleTwo alone, so moving another angle read-out further
    // right does not make the font smaller.
    const int room = kWidth - kEdgeMargin - angle->x();
    // The callback judges one candidate font and turns it down as soon as a single text is too
    // wide.
    const QFont f = layout::shrunkFont(angle->font(), 9, [room](const QFont& candidate) {
        const QFontMetrics m(candidate);
        for (const char* text : kWidestAngles)
            if (m.horizontalAdvance(QString::fromUtf8(text)) > room) return false;
        return true;
    });
    // The sums and the magnitude take this font too, although their texts are not measured here;
    // refresh() gives them a compact form to fall back on. It reads the size back from the labels,
    // so this must run before the first load.
    for (const char* name : kReadouts) controls_.at(QString::fromLatin1(name))->setFont(f);
}

// Makes the widget for one row and leaves its name and position to build(). Controls used often
// are also kept in members, chosen by row name, and the last branch of each choice takes whatever
// name is left. A further pop-up, text field, canvas or segment row therefore needs a branch of
// its own, or it would replace a member already set.
QWidget* VectorWindow::create(const CalcControl& row) {
    const QString text = QString::fromUtf8(row.text);
    QWidget* parent = content();
    switch (row.kind) {
        case CalcKind::Label: {
            Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
            if (row.style & kCentred) align = Qt::AlignCenter;
            // Tested last, so right alignment wins where a row carries both styles.
            if (row.style & kRightAligned) align = Qt::AlignRight | Qt::AlignVCenter;
            QLabel* l = layout::label(parent, QString(), text, QRect(), row.points, row.style & kBoldStyle, align);
            layout::setTextColour(l, toQColor(row.colour));
            return l;
        }
        case CalcKind::GroupBox: {
            auto* g = new QGroupBox(text, parent);
            layout::setFont(g, row.points);
            return g;
        }
        case CalcKind::Bar: {
            auto* bar = new ShapeWidget(ShapeWidget::Kind::Rect, parent);
            bar->setFill(toQColor(row.colour));
            bar->setBorder(QColor());
            return bar;
        }
        case CalcKind::List: {
            list_ = new QTableWidget(VectorCalculator::kVectors, kColumns, parent);
            layout::setFont(list_, row.points);
            list_->setItemDelegate(new StripedDelegate(list_));
            showRowsOnly(*list_);
            list_->setSelectionBehavior(QAbstractItemView::SelectRows);
            list_->setSelectionMode(QAbstractItemView::SingleSelection);
            list_->setSortingEnabled(false);
            list_->setShowGrid(false);
            list_->verticalHeader()->hide();
            list_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
            list_->horizontalHeader()->setSectionsClickable(false);
            list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // Every vector's row shows whole in the list's opening height:
            // the heading takes what the rows leave.
            list_->verticalHeader()->setMinimumSectionSize(kListRowHeight);
            list_->verticalHeader()->setDefaultSectionSize(kListRowHeight);
            // With a list 200 high, a frame of 1 and 10 vectors, the heading would get 200 - 2 -
            // 160 = 38 points. A larger row height or more vectors shrink the heading, so the
            // list's height in the table has to grow with them.
            list_->horizontalHeader()->setFixedHeight(row.h - 2 * list_->frameWidth() -
                                                      VectorCalculator::kVectors * kListRowHeight);
            for (int c = 0; c < kColumns; ++c)
                list_->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(kHeadings[c])));
            // Each cell gets its item here because refresh() writes through item() without a null
            // check. Column 0, the vector's number counted from 1, is written here and left alone
            // by refresh().
            for (int r = 0; r < VectorCalculator::kVectors; ++r)
                for (int c = 0; c < kColumns; ++c)
                    list_->setItem(r, c, new QTableWidgetItem(c == 0 ? QString::number(r + 1) : QStringLiteral("0")));
            return list_;
        }
        case CalcKind::PopUp: {
            auto* box = new QComboBox(parent);
            layout::setFont(box, row.points);
            if (QLatin1String(row.name) == QLatin1String("enterPopUp")) {
                enterPopUp_ = box;
                // The order is fixed by the code around it: load() uses the numeric value of the
                // mode as the index, and chooseMode() reads index 0 as magnitude and direction.
                box->addItems({QStringLiteral("Mag+Direction"), QStringLiteral("Components")});
            } else {
                vectorNumPopup_ = box;
                // The entry at index i reads i + 1, so the index can go straight to load() as the
                // vector's number from 0.
                for (int i = 1; i <= VectorCalculator::kVectors; ++i) box->addItem(QString::number(i));
            }
            return box;
        }
        case CalcKind::Segments: {
            auto* seg = new SegmentedControl(text.split(QLatin1Char('|')), row.w, parent);
            layout::setFont(seg, row.points);
            if (QLatin1String(row.name) == QLatin1String("quadrantControl")) quadrantControl_ = seg;
            else angleControl_ = seg;
            return seg;
        }
        case CalcKind::TextField: {
            auto* e = new QLineEdit(parent);
            layout::setFont(e, row.points);
            // A long typed value is set smaller, and read from its sign once the field is left.
            layout::fitTypedField(e, layout::font(row.points));
            if (QLatin1String(row.name) == QLatin1String("magField")) magField_ = e;
            else angleField_ = e;
            return e;
        }
        case CalcKind::Canvas: {
            auto* canvas = new PictureCanvas(parent);
            canvas->setFocusPolicy(Qt::NoFocus);
            const QLatin1String name(row.name);
            if (name == QLatin1String("quadrantCanvas")) quadrantCanvas_ = canvas;
            else if (name == QLatin1String("resultCanvas1")) resultCanvas1_ = canvas;
            else resultCanvas2_ = canvas;
            return canvas;
        }
        case CalcKind::Button: {
            auto* b = new QPushButton(text, parent);
            layout::setFont(b, row.points);
            // An auto-default button in a dialog takes over Return while it has the focus. With
            // that switched off, "Next" stays the default.
            b->setAutoDefault(false);
            return b;
        }
    }
    // Reached just for a value outside the enumeration, as the switch has a case for each kind.
    // build() uses the result unchecked, so a new kind needs its case here.
    return nullptr;
}

// Runs after build() for a second reason besides the pointers: adding the first item to an empty
// combo box changes its current index, and with the signals already connected that would call
// load() or chooseMode() on a half-built window.
void VectorWindow::connectControls() {
    auto* next = controls_.get<QPushButton>(QStringLiteral("nextButton"));
    auto* previous = controls_.get<QPushButton>(QStringLiteral("previousButton"));
    next->setDefault(true);
    // Return steps from the first value field to the second, as in the main
    // window; in the second it presses "Next", the window's default button.
    connect(magField_, &QLineEdit::returnPressed, this, [this] { enterField(angleField_); });
    connect(angleField_, &QLineEdit::returnPressed, next, &QPushButton::click);
    // The neighbour's index is passed on without a range check, because load() does nothing when
    // calc_ refuses it.
    connect(next, &QPushButton::clicked, this, [this] { load(calc_.current() + 1); });
    connect(previous, &QPushButton::clicked, this, [this] { load(calc_.current() - 1); });
    connect(controls_.get<QPushButton>(QStringLiteral("nextButton1")), &QPushButton::clicked, this,
            &VectorWindow::showHelp);
    connect(vectorNumPopup_, &QComboBox::currentIndexChanged, this, &VectorWindow::load);
    // A cleared selection (row -1) has no vector to load.
    connect(list_, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0) load(row);
    });
    currentFollowsSelection(list_);  // a row selected by assistive technology
    connect(enterPopUp_, &QComboBox::currentIndexChanged, this, &VectorWindow::chooseMode);
    // textChanged also fires when code sets the text, which is why showFields() blocks it. The
    // argument is 0 for the first field and 1 for the second.
    connect(magField_, &QLineEdit::textChanged, this, [this] { edited(0); });
    connect(angleField_, &QLineEdit::textChanged, this, [this] { edited(1); });
    // Segments count from 0 and quadrants from 1, so segment 2 chooses quadrant 3.
    connect(quadrantControl_, &SegmentedControl::segmentClicked, this, [this](int k) { chooseQuadrant(k + 1); });
    connect(angleControl_, &SegmentedControl::segmentClicked, this,
            [this](int k) { chooseReference(k == 0 ? Reference::Horizontal : Reference::Vertical); });
    for (PictureCanvas* canvas : {quadrantCanvas_, resultCanvas1_, resultCanvas2_})
        connect(canvas, &PictureCanvas::pressed, this, [this] { Services::get().message(this, kNotClickable); });
}

void VectorWindow::bindMenus() {
    // The command clicks the real button, so menu and button share one path, and a disabled button
    // also stops its command.
    auto push = [this](const char* button) {
        return [this, button](int) {
            controls_.get<QPushButton>(QString::fromLatin1(button))->click();
            return true;
        };
    };
    bindMenu(QStringLiteral("PreviousVector"), push("previousButton"));
    bindMenu(QStringLiteral("UntitledNextVector"), push("nextButton"));
    for (const QuadrantCommand& c : kQuadrantCommands) {
        const int q = c.quadrant;
        bindMenu(QString::fromLatin1(c.item), [this, q](int) {
            chooseQuadrant(q);
            return true;
        });
    }
    // The change is made in calc_, and refresh() then moves the segment to match; select() reports
    // nothing, so chooseReference() is not called on top of it.
    bindMenu(QStringLiteral("NavigationChangeAngleReference"), [this](int) {
        calc_.toggleReference();
        refresh();
        return true;
    });
}

// Makes the vector at index, counted from 0, the current one and brings the whole window in line
// with it. The buttons, the number pop-up and the list all end up here. If calc_ refuses the
// index, the method leaves before touching a control.
void VectorWindow::load(int index) {
    if (!calc_.select(index)) return;
    {
        // Setting the pop-up or the list would otherwise call load() again from within itself, and
        // setting the mode would call chooseMode().
        const QSignalBlocker b1(vectorNumPopup_), b2(list_), b3(enterPopUp_);
        vectorNumPopup_->setCurrentIndex(index);
        // Keeps the column the user was in; it is -1 while no cell is current, and column 0 then
        // stands in.
        list_->setCurrentCell(index, list_->currentColumn() < 0 ? 0 : list_->currentColumn());
        enterPopUp_->setCurrentIndex(static_cast<int>(calc_.mode()));
    }
    showModeLabels();
    showFields();
    refresh();
    enterField(magField_);
}

void VectorWindow::chooseMode(int index) {
    // The labels, the angle control and the entry type change; the fields,
    // the list and the results stay until the next edit.
    calc_.setMode(index == 0 ? EntryMode::MagnitudeDirection : EntryMode::Components);
    showModeLabels();
}

void VectorWindow::edited(int field) {
    const QLineEdit* self = field == 0 ? magField_ : angleField_;
    const QLineEdit* other = field == 0 ? angleField_ : magField_;
    // Passes the text of the changed field first and the other one after it, so calc_ sees the
    // pair as it stands on screen. The fields are not written back, which leaves the typed text
    // and the cursor alone.
    calc_.editField(field, self->text().toStdString(), other->text().toStdString());
    refresh();
}

// The entry fields keep their texts; the list, read-outs, segments and pictures are redrawn.
void VectorWindow::chooseQuadrant(int quadrant) {
    calc_.setQuadrant(quadrant);
    refresh();
}

void VectorWindow::chooseReference(Reference reference) {
    calc_.setReference(reference);
    refresh();
}

void VectorWindow::showFields() {
    const auto texts = calc_.fieldTexts();
    // Without the blockers the first setText() would call edited() with the new vector's first
    // value beside the old vector's second, and store that mixed pair in the vector just loaded.
    const QSignalBlocker b1(magField_), b2(angleField_);
    magField_->setText(qs(texts[0]));
    angleField_->setText(qs(texts[1]));
    // Written over a long typed value, a short one takes the field's own size again.
    for (QLineEdit* e : {magField_, angleField_}) layout::refitTypedField(e);
}

void VectorWindow::showModeLabels() {
    const bool byComponents = calc_.mode() == EntryMode::Components;
    const ModeLabels& l = kModeLabels[byComponents ? 1 : 0];
    // "Magnitude =" fits its 78-point caption only a little smaller with this system's font.
    // Both captions take the size the longer one fits at.
    auto* one = controls_.get<QLabel>(QStringLiteral("DataStringOne"));
    auto* two = controls_.get<QLabel>(QStringLiteral("DataStringTwo"));
    // Measured with the longer caption in both modes, so the size does not jump when the mode
    // changes. The text set here is replaced two lines further down, after the other label has
    // copied the font.
    layout::setFittedText(one, QString::fromUtf8(kModeLabels[0].first), 13);
    two->setFont(one->font());
    one->setText(QString::fromUtf8(l.first));
    two->setText(QString::fromUtf8(l.second));
    controls_.get<QLabel>(QStringLiteral("DegreeLabel"))->setText(QString::fromUtf8(l.unit));
    // With x and y typed in, no angle is entered that a reference could apply to.
    angleControl_->setEnabled(!byComponents);
    // The spoken label drops the sign, so "Magnitude =" is read out as "Magnitude". It follows the
    // mode because the same two fields take X and Y as well.
    const QString first = QString::fromUtf8(l.first).remove(QStringLiteral(" ="));
    const QString second = QString::fromUtf8(l.second).remove(QStringLiteral(" ="));
    layout::setAccessibleLabel(magField_, first);
    layout::setAccessibleLabel(angleField_, second);
}

// Redraws what depends on the vectors, taking it all from calc_. It does not touch the two entry
// fields, so it can run at each keystroke.
void VectorWindow::refresh() {
    for (int r = 0; r < VectorCalculator::kVectors; ++r) {
        const CalculatorVector& v = calc_.vector(r);
        const std::string* cells[] = {&v.magnitude, &v.angle, &v.x, &v.y};
        const std::string* compact[] = {&v.magnitudeCompact, &v.angleCompact, &v.xCompact, &v.yCompact};
        // Starts at 1 to skip the number column, so column c takes entry c - 1: column 3 shows
        // cells[2], the x component.
        for (int c = 1; c < kColumns; ++c) {
            QTableWidgetItem* item = list_->item(r, c);
            // The cell keeps its full text, and the compact one goes beside it under its own role
            // for the delegate to use.
            item->setText(qs(*cells[c - 1]));
            item->setData(StripedDelegate::kCompactTextRole, qs(*compact[c - 1]));
        }
    }
    const CalculatorReadouts& out = calc_.readouts();
    auto setLabel = [this](const char* name, const std::string& text) {
        controls_.get<QLabel>(QString::fromLatin1(name))->setText(qs(text));
    };
    // The sums and the magnitude at their own size; one too long for its
    // label shows in exponent form.
    const auto setReadout = [this](const char* name, const std::string& text, const std::string& compact) {
        auto* l = controls_.get<QLabel>(QString::fromLatin1(name));
        // The size comes from the label itself, where fitReadouts() put it, so the read-outs stay
        // as large as the angles beside them.
        const double size = l->font().pixelSize();
        layout::setReadoutText(l, qs(text), qs(compact), size, size);
    };
    setReadout("xnetText", out.xSum, out.xSumCompact);
    setReadout("ynetText", out.ySum, out.ySumCompact);
    setReadout("resultantMagnitude", out.magnitude, out.magnitudeCompact);
    setLabel("resultantAngleOne", out.angleFromHorizontal);
    setLabel("resultantAngleTwo", out.angleFromVertical);
    setLabel("anglefromOrigin", out.angleFromOrigin);
    layout::setTextColour(control(QStringLiteral("xnetText")), sumColour(out.xSumNegative));
    layout::setTextColour(control(QStringLiteral("ynetText")), sumColour(out.ySumNegative));
    resultCanvas1_->setPicture(qs(out.horizontalPicture));
    resultCanvas2_->setPicture(qs(out.verticalPicture));
    const CalculatorVector& v = calc_.currentVector();
    // Turns quadrants 1 to 4 into segments 0 to 3. Since select() does not report, a click that
    // led here through chooseQuadrant() does not start a second round.
    quadrantControl_->select(v.quadrant - 1);
    angleControl_->select(v.reference == Reference::Horizontal ? 0 : 1);
    quadrantCanvas_->setPicture(qs(calc_.quadrantPicture()));
}

void VectorWindow::showHelp() { bringToFront(VectorHelp::instance()); }

void VectorWindow::resizeEvent(QResizeEvent* event) {
    ToolWindow::resizeEvent(event);
    // The list grows with the window; the buttons keep their distance from the bottom (and right) edge.
    const int dw = content()->width() - kWidth;
    // The growth is measured from the opening size and added to the table's own numbers, not to
    // the present geometry, so repeated resizing does not pile up rounding or drift.
    const int dh = content()->height() - kHeight;
    for (const CalcControl& row : calculatorControls()) {
        QWidget* w = control(QString::fromLatin1(row.name));
        // A row without a widget is skipped; the constructor sets the window's size before build()
        // has made the controls.
        if (!w) continue;
        // In a window 25 wider and 40 taller, a list 200 high becomes 240 high, and a button at
        // (500, 300) that follows both edges moves to (525, 340). Growing down is tested first, so
        // a row with that style ignores the two follow styles.
        if (row.style & kGrowsDown) w->setGeometry(row.x, row.y, row.w, row.h + dh);
        else if (row.style & (kFollowsBottom | kFollowsRight))
            w->move(row.x + ((row.style & kFollowsRight) ? dw : 0), row.y + ((row.style & kFollowsBottom) ? dh : 0));
    }
}

}  // namespace orrimax::vectors
