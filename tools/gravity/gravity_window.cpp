/*
 * Lays out a form of labelled number fields above three result lists and keeps the lists in step
 * with the fields. The constructor builds fields, bands and lists first and connects signals last,
 * since recompute writes into all three lists. A pop-up choice goes through applyPreset, which
 * fills three fields with their signals blocked; a typed edit goes straight to recompute. Both
 * paths end there: six texts are parsed, gravityTables does the sums, and writeRow puts the
 * results into cells makeList created. On a resize, followEdges stretches the widgets recorded in
 * anchored_.
 */
#include "tools/gravity/gravity_window.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <span>

#include "core/gravity/gravity_calc.h"
#include "core/gravity/planet_presets.h"
#include "core/numbers/number_text.h"
#include "platform/layout.h"
#include "platform/shape_widget.h"
#include "platform/striped_delegate.h"
#include "platform/text.h"
#include "platform/shown_rows.h"

namespace orrimax::gravity {
namespace {

// The content size the geometries below are drawn for; followEdges measures growth against it, so
// a change here must go with the tables.
constexpr int kWidth = 642, kHeight = 592;
constexpr double kTextPoints = 12;
constexpr int kRowHeight = 20;

// One input: caption, field with its first text, unit.
struct InputRow {
    const char* captionName;
    const char* caption;
    QRect captionGeometry;
    const char* field;
    QRect fieldGeometry;
    const char* text;
    const char* unitName;
    const char* unit;
    QRect unitGeometry;
};
// The field names double as lookup keys for field(), so a renamed row must be renamed in every
// call too, capitals included. Captions are right-aligned to one edge per column: 42 + 161, -13 +
// 216 and 22 + 181 all end at 203, twelve short of the fields at 215.
const std::array<InputRow, 6> kInputs{{
    {"Label2", "Mass of Planetary Body:", {42, 68, 161, 20}, "planetMassField", {215, 66, 85, 22}, "5.98e24",
     "Label3", "kg", {309, 66, 42, 20}},
    {"Label4", "Radius of Planetary Body:", {42, 102, 161, 20}, "planetRadiusField", {215, 100, 85, 22}, "6.38e6",
     "Label5", "m", {309, 101, 42, 20}},
    {"Label6", "Distance from center of planet:", {-13, 138, 216, 20}, "radiusCenterField", {215, 136, 85, 22}, "",
     "Label7", "m", {309, 136, 42, 20}},
    {"Label8", "Mass of Secondary Object:", {22, 172, 181, 20}, "secondMass", {215, 170, 85, 22}, "100", "Label9",
     "kg", {309, 170, 42, 20}},
    {"Label12", "Mass of the sun:", {343, 66, 161, 20}, "sunMassField", {516, 64, 85, 22}, "2e30", "Label13", "kg",
     {613, 66, 42, 20}},
    {"Label10", "Distance from the Sun:", {343, 100, 161, 20}, "sunDIstanceField", {516, 98, 85, 22}, "1.49e11",
     "Label11", "m", {613, 100, 42, 20}},
}};

// A coloured band with its white header, above a list.
struct BandRow {
    const char* name;
    QRect geometry;
    QColor fill;
    QColor bevelTopLeft, bevelBottomRight;  // invalid: no border
    const char* headerName;
    const char* header;
    // Given in content coordinates like the band itself; buildBands converts it to the band's own.
    QRect headerGeometry;
};
const std::array<BandRow, 3> kBands{{
    {"Rectangle4", {0, 219, 642, 25}, QColor(7, 63, 128), {}, {}, "multiplesHeader4",
     "Calculations as measured from the center of the planetary body", {11, 222, 538, 20}},
    {"Rectangle2", {0, 290, 642, 25}, QColor(30, 103, 128), {}, {}, "multiplesHeader",
     "Calculations as multiples of the planetary radius", {11, 293, 407, 20}},
    {"Rectangle3", {0, 511, 642, 25}, QColor(56, 149, 128), QColor(204, 204, 204), QColor(128, 128, 128),
     "multiplesHeader2", "Calculations as measured from the sun", {11, 514, 407, 20}},
}};

// Needs at least one column, as the width is divided by their number. The list comes back with an
// item in each cell, ready for writeRow.
QTableWidget* makeList(QWidget* parent, const char* name, const QRect& geometry, std::span<const ResultColumn> columns,
                       int rows) {
    auto* list = layout::make<QTableWidget>(parent, QString::fromLatin1(name), geometry);
    layout::setFont(list, kTextPoints);
    list->setColumnCount(static_cast<int>(columns.size()));
    QStringList headings;
    for (const ResultColumn& c : columns) headings << qs(c.heading);
    list->setHorizontalHeaderLabels(headings);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    list->horizontalHeader()->setSectionsClickable(false);
    list->verticalHeader()->hide();
    showRowsOnly(*list);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A view does not take ownership of its delegate; with the list as parent, the delegate is
    // deleted along with it.
    list->setItemDelegate(new StripedDelegate(list));
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // Headings longer than their share of the width wrap onto a second line.
    QHeaderView* header = list->horizontalHeader();
    // Set before the metrics below are taken, so that the headings are measured in the font they
    // are drawn in.
    layout::setFont(header, kTextPoints - 1);
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    const QFontMetrics metrics(header->font());
    // The columns stretch to equal widths, less 8 pixels of slack for each. With four columns in
    // 642 pixels the share is 642 / 4 - 8 = 152, and one heading wider than that makes the whole
    // header two lines high.
    const int share = geometry.width() / static_cast<int>(columns.size()) - 8;
    bool wraps = false;
    for (const QString& h : headings) wraps = wraps || metrics.horizontalAdvance(h) > share;
    if (wraps) header->setFixedHeight(2 * metrics.lineSpacing() + 6);
    list->setRowCount(rows);
    // item() returns null for a cell that was never given one, and writeRow does not check, so all
    // cells are filled here.
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < list->columnCount(); ++col) list->setItem(r, col, new QTableWidgetItem());
    return list;
}

// The row must exist and `cells` must be no longer than the list has columns. Text and compact
// form are written together, so a cell never keeps the compact form of an earlier value.
void writeRow(QTableWidget* list, int row, const ListRow& cells) {
    for (std::size_t col = 0; col < cells.size(); ++col) {
        QTableWidgetItem* item = list->item(row, static_cast<int>(col));
        item->setText(QString::fromStdString(cells[col].text));
        item->setData(StripedDelegate::kCompactTextRole, QString::fromStdString(cells[col].compact));
    }
}

}  // namespace

GravityWindow::GravityWindow(QWidget* parent) : ToolWindow(QStringLiteral("gravityWindow"), parent) {
    setWindowTitle(QStringLiteral("Gravitational Inspector"));
    setContentSize(kWidth, kHeight, false);
    // Keeps the growth worked out in followEdges from going negative, which would shrink the lists
    // below their drawn size.
    content()->setMinimumSize(kWidth, kHeight);
    QWidget* c = content();

    auto* top = new ShapeWidget(ShapeWidget::Kind::Rect, c);
    top->setObjectName(QStringLiteral("Rectangle1"));
    top->setGeometry(0, 0, 643, 40);
    top->setFill(QColor(204, 204, 204));
    top->setBevel(QColor(204, 204, 204), QColor(153, 153, 153));
    anchored_.push_back({top, top->geometry(), false});
    // A child of the top strip, so its position counts from the strip's corner. It is not in
    // anchored_ and keeps its width when the strip grows.
    planetPopup_ = layout::make<QComboBox>(top, QStringLiteral("PlanetPopUp"), {117, 9, 181, 20});
    layout::setFont(planetPopup_, kTextPoints);
    QLabel* popupLabel =
        layout::label(top, QStringLiteral("Label1"), QStringLiteral("Orbital Body:"), {28, 9, 84, 20}, kTextPoints);
    layout::pair(popupLabel, planetPopup_);

    buildInputs(c);
    buildBands(c);
    buildLists(c);

    for (const PlanetPreset& p : kPlanetPresets) planetPopup_->addItem(qs(p.name));
    // Connected after the names are added: the first item added to an empty combo box becomes
    // current and would already set off applyPreset.
    connect(planetPopup_, &QComboBox::currentIndexChanged, this, &GravityWindow::applyPreset);
    for (QLineEdit* f : std::as_const(fields_)) connect(f, &QLineEdit::textChanged, this, &GravityWindow::recompute);
    // The window opens on Earth; the signal does not fire when the index is already Earth's.
    if (planetPopup_->currentIndex() == kDefaultPlanet) applyPreset(kDefaultPlanet);
    else planetPopup_->setCurrentIndex(kDefaultPlanet);
    field("planetMassField")->setFocus();  // the window opens ready for a typed mass
}

// Gives nullptr for an unknown name. The callers use the result unchecked, so the name must be one
// from kInputs and buildInputs must have run.
QLineEdit* GravityWindow::field(const char* name) const { return fields_.value(QString::fromLatin1(name)); }

void GravityWindow::buildInputs(QWidget* c) {
    for (const InputRow& row : kInputs) {
        QLabel* caption = layout::label(c, QString::fromLatin1(row.captionName), QString::fromLatin1(row.caption),
                                        row.captionGeometry, kTextPoints, false, Qt::AlignRight | Qt::AlignVCenter);
        layout::label(c, QString::fromLatin1(row.unitName), QString::fromLatin1(row.unit), row.unitGeometry, kTextPoints);
        auto* f = layout::make<QLineEdit>(c, QString::fromLatin1(row.field), row.fieldGeometry);
        layout::setFont(f, kTextPoints);
        f->setText(QString::fromLatin1(row.text));
        // A long typed value is set smaller, and read from its sign once the field is left.
        layout::fitTypedField(f, layout::font(kTextPoints));
        layout::pair(caption, f);
        // Keyed by object name, the same string field() looks up.
        fields_.insert(f->objectName(), f);
    }
    // Each call puts its second field right after its first, so the pairs run as a chain, each
    // starting from the field just placed.
    QWidget::setTabOrder(field("planetMassField"), field("planetRadiusField"));
    QWidget::setTabOrder(field("planetRadiusField"), field("radiusCenterField"));
    QWidget::setTabOrder(field("radiusCenterField"), field("secondMass"));
    // Then the sun's column, top to bottom as laid out.
    QWidget::setTabOrder(field("secondMass"), field("sunMassField"));
    QWidget::setTabOrder(field("sunMassField"), field("sunDIstanceField"));
}

void GravityWindow::buildBands(QWidget* c) {
    for (const BandRow& row : kBands) {
        auto* band = new ShapeWidget(ShapeWidget::Kind::Rect, c);
        band->setObjectName(QString::fromLatin1(row.name));
        band->setGeometry(row.geometry);
        band->setFill(row.fill);
        // An empty {} in the table makes an invalid QColor, which leaves the band without a
        // border.
        if (row.bevelTopLeft.isValid()) band->setBevel(row.bevelTopLeft, row.bevelBottomRight);
        // The label is the band's child, so the band's corner is subtracted: (11, 222) in a band
        // at (0, 219) becomes (11, 3). It then moves with the band and needs no entry of its own
        // in anchored_.
        QLabel* header = layout::label(band, QString::fromLatin1(row.headerName), QString::fromLatin1(row.header),
                                       row.headerGeometry.translated(-row.geometry.topLeft()), 16);
        layout::setTextColour(header, QColor(255, 254, 254));
        anchored_.push_back({band, row.geometry, false});
    }
}

void GravityWindow::buildLists(QWidget* c) {
    calcBox_ = makeList(c, "calcBox", {0, 243, 642, 47}, kDistanceColumns, 1);
    // One row more than there are multiples: row 0 is filled from initialMultiplesRows below and
    // left alone by recompute, which starts at row 1.
    gravBox_ = makeList(c, "gravBox", {0, 315, 642, 196}, kMultiplesColumns, kRadiusMultiples + 1);
    gravSunBox_ = makeList(c, "gravSunBox", {0, 535, 642, 57}, kSunColumns, 1);
    const std::vector<ListRow> zeros = initialMultiplesRows();
    for (std::size_t r = 0; r < zeros.size(); ++r) writeRow(gravBox_, static_cast<int>(r), zeros[r]);
    anchored_.push_back({calcBox_, calcBox_->geometry(), false});
    anchored_.push_back({gravBox_, gravBox_->geometry(), false});
    // The lowest list alone takes up extra height; the others keep theirs, so nothing above it has
    // to move down.
    anchored_.push_back({gravSunBox_, gravSunBox_->geometry(), true});
    layout::setAccessibleLabel(calcBox_, QStringLiteral("Calculations as measured from the center of the planetary body"));
    layout::setAccessibleLabel(gravBox_, QStringLiteral("Calculations as multiples of the planetary radius"));
    layout::setAccessibleLabel(gravSunBox_, QStringLiteral("Calculations as measured from the sun"));
    // The lists lie over the last line of the band above them.
    calcBox_->raise();
    // gravBox_ needs no raising: it starts at 315, just where its band ends (290 + 25), while the
    // other two start one pixel inside theirs.
    gravSunBox_->raise();
}

// An index without preset texts leaves the fields as they are. The planet's three values are
// replaced; the sun's mass, the second mass and the typed distance stay as the user left them.
void GravityWindow::applyPreset(int index) {
    if (const auto texts = presetTexts(index)) {
        // The three writes recompute once, below, from all three new values together.
        const QSignalBlocker m(field("planetMassField")), r(field("planetRadiusField")), d(field("sunDIstanceField"));
        field("planetMassField")->setText(QString::fromStdString(texts->mass));
        field("planetRadiusField")->setText(QString::fromStdString(texts->radius));
        field("sunDIstanceField")->setText(QString::fromStdString(texts->sunDistance));
        // Written over a long typed value, a short one takes the field's own size again.
        for (const char* name : {"planetMassField", "planetRadiusField", "sunDIstanceField"})
            layout::refitTypedField(field(name));
    }
    // Outside the block above, so the signal blockers are gone by now. It has to be called by hand
    // because the blocked writes set off no recompute.
    recompute();
}

// Runs on each keystroke, so half-typed texts such as "5.98e" pass through parseNumber as well.
// All six fields are read afresh and no earlier result is kept.
void GravityWindow::recompute() {
    auto read = [this](const char* name) { return parseNumber(field(name)->text().toStdString()); };
    GravityInputs in;
    in.planetMass = read("planetMassField");
    in.planetRadius = read("planetRadiusField");
    in.distanceFromCentre = read("radiusCenterField");
    in.secondMass = read("secondMass");
    in.sunDistance = read("sunDIstanceField");
    in.sunMass = read("sunMassField");
    const GravityTables t = gravityTables(in);
    // Table index and list row are the same number here, so `multiples` must reach index
    // kRadiusMultiples.
    for (int r = 1; r <= kRadiusMultiples; ++r) writeRow(gravBox_, r, t.multiples[static_cast<std::size_t>(r)]);
    writeRow(gravSunBox_, 0, t.sun);
    writeRow(calcBox_, 0, t.distance);
}

// Works from the recorded base geometry, not the current one, so repeated resizes do not add up.
// At a content size of 700 x 640, dw is 58 and dh 48: the lists widen from 642 to 700, and the sun
// list grows from 57 to 105 high, ending at 535 + 105 = 640.
void GravityWindow::followEdges() {
    const int dw = content()->width() - kWidth;
    const int dh = content()->height() - kHeight;
    for (const Anchored& a : anchored_) {
        QRect g = a.base;
        g.setWidth(a.base.width() + dw);
        if (a.bottom) g.setHeight(a.base.height() + dh);
        a.widget->setGeometry(g);
    }
}

// The base class handles the event first, and the content's size is read after that.
void GravityWindow::resizeEvent(QResizeEvent* event) {
    ToolWindow::resizeEvent(event);
    followEdges();
}

}  // namespace orrimax::gravity
