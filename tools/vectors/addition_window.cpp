// The vector addition window's construction: the read-out strip, the grid,
// the method and unit length, the tab panel's labels, lists and options, and
// the keyboard order.
#include "tools/vectors/addition_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "platform/app_style.h"
#include "platform/layout.h"
#include "platform/shape_widget.h"
#include "platform/striped_delegate.h"
#include "platform/text.h"
#include "platform/graph_canvas.h"
#include "platform/shown_rows.h"
#include "tools/vectors/list_cells.h"
#include "tools/vectors/typed_list.h"

namespace orrimax::vectors {
namespace {

// Zero stays clear of the real page numbers: showPage() compares an entry with the tab index plus
// one, so pages run from 1 to 3.
constexpr int kAllPages = 0;  // shown whichever page is chosen
// In pixels, 300 together; the lists are 330 or 331 wide, so about 30 remain for the frame and a
// vertical scroll bar. The order is that of BoardRow's cells, which fillRows() copies column by
// column.
constexpr int kColumnWidths[kListColumns] = {30, 50, 50, 70, 100};
// Some headings hold characters outside Latin-1, so they have to be read with fromUtf8.
const char* const kListHeadings[kListColumns] = {"#", "\u2206X", "\u2206Y", "Magnitude", "Angle (\u00BA)"};

// Labels of the window, in window points; page 1 to 3 of the tab panel, or every page.
struct LabelRow {
    // Becomes the object name, which is also the key in controls_.
    const char* name;
    int page;
    // Measured in the window's content area, not in the tab page, for the labels are not children
    // of the page.
    int x, y, w, h;
    const char* text;
    double points;
    bool bold;
    bool centred;
};
// clang-format off
constexpr LabelRow kLabels[] = {
    {"StaticText1", kAllPages, 68, 81, 143, 17, "Each Gridline Represents", 11, false, false},
    {"StaticText2", kAllPages, 277, 80, 46, 19, "unit(s)", 11, false, false},
    {"StaticText3", kAllPages, 61, 14, 280, 18, "Method", 11, true, true},
    {"StaticText5", 1, 42, 420, 331, 16, "Overall Vector", 11, true, true},
    {"StaticText4", 1, 42, 179, 331, 18, "Individual Vectors", 11, true, true},
    {"StaticText6", 2, 43, 224, 331, 18, "Individual Vectors", 11, true, true},
    {"StaticText7", 2, 43, 435, 331, 16, "Overall Vector", 11, true, true},
    {"StaticText8", 2, 43, 188, 112, 18, "Enter vectors by:", 13, false, false},
    {"StaticText9", 1, 42, 155, 331, 18, "Use the mouse on the grid to enter vectors", 11, false, true},
    {"StaticText10", 2, 36, 158, 331, 18, "Enter the vectors in with your keyboard below", 11, false, true},
};

// The four lists.
struct ListRow {
    // A list's place and page, with the window field that receives the finished widget. The field
    // pointer also tells buildLists() which row is the typed list.
    const char* name;
    int page;
    int x, y, w, h;
    QTableWidget* AdditionWindow::*member;
};

// Has no x or height because buildOptions() gives every box the same ones, 82 and 19.
struct OptionRow {
    const char* name;
    int y, w;
    const char* caption;
    QCheckBox* AdditionWindow::*member;
};
// clang-format on

}  // namespace

// The order of the steps matters. build() makes the widgets that the later calls dereference, and
// showPage(0) hides the controls of pages 2 and 3. showPage() draws nothing here because picture_
// is still empty, so the first picture needs its own redraw().
AdditionWindow::AdditionWindow(QWidget* parent) : ToolWindow(QStringLiteral("oldvectorWindow"), parent) {
    setWindowTitle(QStringLiteral("Vector Addition"));
    setContentSize(kWidth, kHeight);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowFullscreenButtonHint, false);
    build();
    // Connected only now because filling the controls emits signals too: adding the first tab,
    // setting the unit text and checking a box would otherwise reach redraw() while some check
    // boxes are still null.
    connectControls();
    showPage(0);
    redraw();  // the empty grid
}

// Creates each control on the content area and registers it in controls_ under its object name;
// those belonging to one tab page also go into pageOf_. Sibling widgets made later lie on top, so
// the strip comes before its read-outs and the tab panel before the controls shown over it.
void AdditionWindow::build() {
    QWidget* c = content();
    auto* strip = new ShapeWidget(ShapeWidget::Kind::RoundRect, c);
    strip->setObjectName(QStringLiteral("RoundRectangle1"));
    strip->setGeometry(411, 515, 668, 22);
    strip->setFill(QColor(230, 230, 230));
    strip->setBorder(QColor(76, 76, 76));
    strip->setCornerRadius(8);
    controls_.add(strip->objectName(), strip);
    // Supplies the texts shown before the pointer first moves. The table below keeps pointers to
    // its strings, so it must live until the loop is done.
    const PointerReadout fresh;
    struct Readout {
        const char* name;
        int x, y, w;
        const std::string* text;
    };
    const Readout readouts[] = {{"xtext", 424, 516, 100, &fresh.dx},
                                {"ytext", 573, 515, 100, &fresh.dy},
                                {"magnitudetext", 722, 515, 170, &fresh.magnitude},
                                {"vectorangle", 911, 515, 100, &fresh.angle}};
    // showReadout() finds these labels again by name, so a renamed one must be renamed there too.
    for (const Readout& r : readouts) {
        QLabel* l = layout::label(c, QString::fromLatin1(r.name), qs(*r.text), QRect(r.x, r.y, r.w, 20), 11);
        controls_.add(l->objectName(), l);
    }

    // The item order is part of the logic: connectControls() takes index 0 as head to tail and any
    // other as from the origin.
    method_ = layout::make<QComboBox>(c, QStringLiteral("vectormethodtype"), QRect(61, 37, 280, 20));
    method_->addItems({QStringLiteral("Head to Tail Method"), QStringLiteral("All Vectors from Origin")});
    layout::setAccessibleLabel(method_, QStringLiteral("Method"));
    // The canvas gets a function instead of a picture. It yields the current picture_, or null
    // until redraw() has filled it.
    canvas_ = new GraphCanvas([this] { return picture_ ? &*picture_ : nullptr; }, c);
    canvas_->setObjectName(QStringLiteral("vectorcanvas"));
    // This size is also the board's scale: redraw() and the pointer handlers pass the canvas's
    // width and height to the board's functions.
    canvas_->setGeometry(409, 14, 670, 493);
    canvas_->setCursor(Qt::CrossCursor);
    auto* resetButton = layout::make<QPushButton>(c, QStringLiteral("resetbutton"), QRect(112, 515, 170, 20));
    resetButton->setText(QStringLiteral("Reset Vector Grid"));
    // In a dialog, Enter typed in another field can press an auto-default button; here that would
    // clear the grid.
    resetButton->setAutoDefault(false);
    unitLength_ = layout::make<QLineEdit>(c, QStringLiteral("unitlength"), QRect(209, 78, 56, 22));
    // The window keeps no copy of the unit: unitText() reads this field at every use, so it needs
    // a value before the first redraw().
    unitLength_->setText(QStringLiteral("1"));
    // A long typed length is set smaller, and read from its sign once the field is left.
    layout::fitTypedField(unitLength_);
    layout::setAccessibleLabel(unitLength_, QStringLiteral("Each Gridline Represents"));
    tabs_ = layout::make<QTabWidget>(c, QStringLiteral("TabPanel1"), QRect(26, 118, 365, 385));
    // The pages stay empty; showPage() shows and hides the controls lying over them. The order
    // gives the page numbers, tab index 1 being page 2, and kManualPage in the showing code relies
    // on it.
    for (const char* title : {"Mouse Input", "Manual Input", "Options"}) tabs_->addTab(new QWidget(), QString::fromLatin1(title));
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (QWidget* w : {static_cast<QWidget*>(method_), static_cast<QWidget*>(canvas_),
                       static_cast<QWidget*>(resetButton), static_cast<QWidget*>(unitLength_),
                       static_cast<QWidget*>(tabs_)})
        controls_.add(w->objectName(), w);

    for (const LabelRow& row : kLabels) {
        QLabel* l = layout::label(c, QString::fromLatin1(row.name), QString::fromUtf8(row.text),
                                  QRect(row.x, row.y, row.w, row.h), row.points, row.bold,
                                  row.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        controls_.add(l->objectName(), l);
        // A label for every page must stay out of pageOf_: entered with 0 it would match no tab
        // and be hidden at the first showPage().
        if (row.page != kAllPages) pageOf_.insert(l, row.page);
    }
    buildLists();
    buildOptions();

    // Index 1 selects magnitude and direction in connectControls(), so the items must keep this
    // order.
    entryMode_ = layout::make<QComboBox>(c, QStringLiteral("PopupMenu1"), QRect(165, 187, 202, 20));
    entryMode_->addItems({QStringLiteral("Components"), QStringLiteral("Magnitude and Direction")});
    layout::setAccessibleLabel(entryMode_, QStringLiteral("Enter vectors by:"));
    auto* add = layout::make<QPushButton>(c, QStringLiteral("BevelButton1"), QRect(43, 393, 160, 22));
    add->setText(QStringLiteral("Add a Vector Position"));
    auto* remove = layout::make<QPushButton>(c, QStringLiteral("BevelButton2"), QRect(213, 393, 160, 22));
    remove->setText(QStringLiteral("Delete a Vector Position"));
    // Without a focus policy a click leaves the keyboard focus where it was, for instance in the
    // typed list, and Tab passes both buttons by.
    for (QPushButton* b : {add, remove}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
    }
    for (QWidget* w : {static_cast<QWidget*>(entryMode_), static_cast<QWidget*>(add), static_cast<QWidget*>(remove)}) {
        controls_.add(w->objectName(), w);
        pageOf_.insert(w, 2);
    }

    // Tab goes down the left column as it is laid out: the method, the unit
    // length, the page tabs and the shown page's controls top to bottom, then
    // the reset button under the panel.
    const char* order[] = {"vectormethodtype", "unitlength", "TabPanel1",
                           "vectorlistbox", "overalvectorlistbox",                          // page 1
                           "PopupMenu1", "vectorlistbox2", "overalvectorlistbox1",          // page 2
                           "secondaryaxes", "gridlines", "ShowVectorNumber", "showbigred",  // page 3
                           "resetbutton"};
    // The chain goes by name, so it is set after all the controls are registered. Qt's Tab skips
    // hidden widgets, so controls of the pages not shown may stand in it.
    controls_.setTabChain(order);
    // The window opens in the unit length: a key typed at once goes there,
    // not to the method pop-up, where a letter would choose another method.
    unitLength_->setFocus();
}

// Sets up the four lists alike in one loop, then gives the typed list its own selection, editing
// and callbacks. The overall rows are filled last, since showOverallRows() uses two of the fields
// the loop sets.
void AdditionWindow::buildLists() {
    const ListRow lists[] = {
        {"vectorlistbox", 1, 42, 209, 331, 199, &AdditionWindow::mouseList_},
        {"overalvectorlistbox", 1, 42, 448, 331, 37, &AdditionWindow::overallList_},
        {"vectorlistbox2", 2, 43, 248, 330, 146, &AdditionWindow::manualList_},
        {"overalvectorlistbox1", 2, 43, 454, 331, 37, &AdditionWindow::manualOverallList_},
    };
    for (const ListRow& row : lists) {
        const QString name = QString::fromLatin1(row.name);
        const QRect at(row.x, row.y, row.w, row.h);
        // Only the typed list is a TypedList; the static_cast after the loop depends on this
        // choice.
        QTableWidget* list = row.member == &AdditionWindow::manualList_
                                 ? layout::make<TypedList>(content(), name, at)
                                 : layout::make<QTableWidget>(content(), name, at);
        list->setColumnCount(kListColumns);
        layout::setFont(list, 11);
        list->verticalHeader()->hide();
        // With the 18-pixel heading, one row makes 34, so the overall lists, 37 high, show their
        // single row with 3 pixels left for the frame.
        list->verticalHeader()->setDefaultSectionSize(16);
        list->horizontalHeader()->setFixedHeight(18);
        list->horizontalHeader()->setSectionsClickable(false);
        list->setShowGrid(false);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        showKeyboardFocusRing(list);
        showRowsOnly(*list);
        // The list is passed as parent because setItemDelegate() does not take ownership of the
        // delegate.
        if (row.member != &AdditionWindow::manualList_) list->setItemDelegate(new StripedDelegate(list));
        for (int col = 0; col < kListColumns; ++col) {
            list->setHorizontalHeaderItem(col, new QTableWidgetItem(QString::fromUtf8(kListHeadings[col])));
            list->setColumnWidth(col, kColumnWidths[col]);
        }
        this->*row.member = list;
        controls_.add(list->objectName(), list);
        pageOf_.insert(list, row.page);
    }
    layout::setAccessibleLabel(mouseList_, QStringLiteral("Individual Vectors"));
    layout::setAccessibleLabel(manualList_, QStringLiteral("Typed vectors"));
    layout::setAccessibleLabel(overallList_, QStringLiteral("Overall Vector"));
    layout::setAccessibleLabel(manualOverallList_, QStringLiteral("Overall Vector"));
    // Replaces the row selection set in the loop, as typing goes into a single cell.
    manualList_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Editing starts by any trigger, but only in cells flagged editable; fillRows() sets that flag
    // from the entry mode.
    manualList_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    auto* typed = static_cast<TypedList*>(manualList_);
    // Asked through the board rather than fixed here, so the answer follows the entry mode. Column
    // 0, the "#" column, is never a value column.
    typed->setValueColumns([this](int column) { return column != 0 && board_.typed().typedColumn(column); });
    // manualEdited() rewrites the row's other cells and leaves out the column being typed in,
    // whose text belongs to the open editor.
    typed->setEdited([this](int row, int column, const QString& text) { manualEdited(row, column, text); });
    showOverallRows();
}

void AdditionWindow::buildOptions() {
    // Not in order of height: by y the vector numbers (233) come above the overall vector (264),
    // as in the Tab order. The leading spaces of one caption make room for the legend.
    const OptionRow options[] = {
        {"secondaryaxes", 173, 227, "Include Secondary Axes", &AdditionWindow::secondaryAxes_},
        {"gridlines", 202, 252, "Include Guidelines to Vector Head", &AdditionWindow::guidelines_},
        {"showbigred", 264, 227, "      Show Overall Vector", &AdditionWindow::overallVector_},
        {"ShowVectorNumber", 233, 227, "Show Vector Numbers", &AdditionWindow::vectorNumbers_},
    };
    for (const OptionRow& row : options) {
        auto* box = layout::make<QCheckBox>(content(), QString::fromLatin1(row.name), QRect(82, row.y, row.w, 19));
        box->setText(QString::fromLatin1(row.caption));
        // All four options start on. No redraw follows, because the boxes are connected later; the
        // constructor's redraw() reads them.
        box->setChecked(true);
        this->*row.member = box;
        controls_.add(box->objectName(), box);
        pageOf_.insert(box, 3);
    }
    // The red legend of the overall vector, in the blank space of its caption.
    auto* legend = new ShapeWidget(ShapeWidget::Kind::Rect, overallVector_);
    legend->setObjectName(QStringLiteral("Rectangle1"));
    // Relative to the check box, which stands at 82, 264: the square lands at 25, 4 inside it.
    legend->setGeometry(107 - 82, 268 - 264, 12, 12);
    legend->setFill(QColor(255, 0, 0));
    legend->setBorder(QColor(0, 0, 0));
    // Lets a click on the square through to the check box, which then toggles as usual.
    legend->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Needs no pageOf_ entry: as a child of the check box it is shown and hidden with it.
    controls_.add(legend->objectName(), legend);
}

}  // namespace orrimax::vectors
