// The formula window's controls, at the positions of its layout (content
// coordinates of a 1040 × 594 window), created back to front.
#include "formula/formula_window.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include "formula/formula_toolbar.h"
#include "formula/field_edit.h"
#include "formula/list_painting.h"
#include "platform/choice_box.h"
#include "platform/colour.h"
#include "platform/column_fit.h"
#include "platform/striped_delegate.h"
#include "platform/picture_canvas.h"
#include "platform/press_accessibility.h"
#include "platform/shape_widget.h"
#include "platform/layout.h"
#include "platform/text.h"
#include "platform/window_registry.h"
#include "platform/shown_rows.h"

namespace orrimax::formula {

namespace {

constexpr int kWidth = 1040;
constexpr int kHeight = 594;
const QColor kBorderGrey(179, 179, 179);
const QColor kPanelBorder(102, 102, 102);
const QColor kNearWhite(255, 254, 254);

// The split between the topic and equation columns: the topic column is as
// wide as its longest name needs, so the equation column shows whole names
// ("Vertical Velocity (displacement)") at the window's smallest width.
constexpr int kTopicColumnWidth = 136;
constexpr int kEquationColumnLeft = kTopicColumnWidth - 1;
constexpr int kColumnsRight = 367;

// One value row: its background, the texts it opens with. Marker, label,
// field and unit stand at the same places in every row, so the labels of a
// column share one right edge and one gap to the marker.
struct RowLayout {
    QRect frame;
    const char* labelText;
    const char* unitText;
};

const RowLayout kRows[kFieldCount] = {
    {{379, 39, 245, 30}, "a = ", "m/s"},
    {{379, 74, 245, 30}, "a = ", "s"},
    {{379, 109, 245, 30}, "a = ", "m/s²"},
    {{379, 144, 245, 30}, "a = ", "m"},
    {{379, 178, 245, 30}, "x = ", "m"},
};
QRect markerIn(const QRect& f) { return {f.x() + 9, f.y() + 9, 12, 12}; }
QRect labelIn(const QRect& f) { return {f.x() + 25, f.y() + 5, 44, 20}; }
QRect fieldIn(const QRect& f) { return {f.x() + 72, f.y(), 90, f.height()}; }
// The unit column ends as far inside the row's border as it starts from the field.
QRect unitIn(const QRect& f) { return {f.x() + 168, f.y() + 5, 70, 20}; }

// Every variable label and unit the equations show, as the rows show them.
QStringList catalogueTexts(bool units) {
    QStringList texts;
    for (int t = 0; t < kTopicCount; ++t)
        for (const Equation& eq : topicAt(t)->equations)
            for (const FieldRow& row : eq.rows)
                texts << (units ? qs(row.unit) : FormulaWindow::shownLabel(qs(row.label)));
    return texts;
}

}  // namespace

QString FormulaWindow::shownLabel(const QString& label) {
    // "vix=" and "vi = " both show as "name =", so the signs of a column line up.
    QString name = label.trimmed();
    if (!name.endsWith(QLatin1Char('='))) return name;
    name.chop(1);
    return name.trimmed() + QStringLiteral(" =");
}

namespace {

ShapeWidget* shape(QWidget* parent, ShapeWidget::Kind kind, const QString& name, const QRect& geometry,
                   const QColor& fill, const QColor& border = QColor(), qreal radius = 8) {
    auto* s = new ShapeWidget(kind, parent);
    s->setObjectName(name);
    s->setGeometry(geometry);
    s->setFill(fill);
    s->setBorder(border);
    s->setCornerRadius(radius);
    return s;
}

// A bold label over a black copy one point lower right, as wide as the
// label so the longest titles keep their shadow to the end.
QLabel* shadowedTitle(QWidget* parent, const QString& shadowName, const QString& name, const QString& text,
                      const QRect& shadowGeometry, const QRect& geometry, double points, const QColor& colour,
                      QLabel** shadowOut = nullptr) {
    QLabel* shadow = layout::label(parent, shadowName, text, shadowGeometry, points, true);
    layout::setTextColour(shadow, Qt::black);
    QLabel* title = layout::label(parent, name, text, geometry, points, true);
    layout::setTextColour(title, colour);
    if (shadowOut) *shadowOut = shadow;
    return title;
}

// A bound of the slider strip: it fits its text as a value field does, and
// reports no keys or presses, which bind nothing.
QLineEdit* boundField(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
    auto* f = new FieldEdit(-1, parent);
    f->setObjectName(name);
    f->setGeometry(geometry);
    QFont full = f->font();
    full.setPixelSize(QFontInfo(full).pixelSize());  // the size it had, in pixels so it can be set smaller
    f->setFullFont(full);
    f->setText(text);
    QPalette p = f->palette();
    p.setColor(QPalette::Base, kNearWhite);
    f->setPalette(p);
    return f;
}

}  // namespace

FormulaWindow::FormulaWindow(QWidget* parent) : ToolWindow(QStringLiteral("formulaWindow"), parent) {
    setWindowTitle(QStringLiteral("Orrimax"));
    setAttribute(Qt::WA_DeleteOnClose);
    toolbar_ = new FormulaToolbar(this);
    addToolBar(Qt::TopToolBarArea, toolbar_);
    connect(toolbar_, &FormulaToolbar::buttonClicked, this, &FormulaWindow::toolbarClicked);
    // A button whose tool this build does not have is greyed rather than dead.
    for (QAction* action : toolbar_->actions()) {
        const ToolRow* tool = WindowRegistry::instance().toolForCaption(action->text());
        if (tool && !WindowRegistry::instance().knows(qs(tool->window))) action->setEnabled(false);
    }

    setContentSize(kWidth, kHeight, false);
    QWidget* c = content();
    c->setMinimumSize(kWidth, kHeight);
    c->setMaximumSize(32000, 32000);
    c->setAutoFillBackground(true);
    QPalette bg = c->palette();
    bg.setColor(QPalette::Window, QColor(230, 230, 230));
    c->setPalette(bg);
    c->installEventFilter(this);

    buildSliderStrip(c);
    buildTitleAndPicture(c);
    buildRow(c, 2);
    buildDescription(c);
    for (int row : {1, 0, 3, 4}) buildRow(c, row);
    buildLists(c);
    buildBars(c);
    bindMenus();
    open();
}

FormulaWindow::~FormulaWindow() = default;

void FormulaWindow::buildSliderStrip(QWidget* c) {
    sliderRoundRec_ = shape(c, ShapeWidget::Kind::RoundRect, QStringLiteral("sliderRoundRec"), {379, 220, 642, 30},
                            kNearWhite, QColor(153, 153, 153));
    varSlider_ = layout::make<QSlider>(c, QStringLiteral("varSlider"), {785, 226, 200, 23});
    varSlider_->setOrientation(Qt::Horizontal);
    varSlider_->setRange(0, SliderStrip::kLastPosition);
    varSlider_->setSingleStep(1);
    varSlider_->setPageStep(20);
    varSlider_->setTracking(true);
    layout::setAccessibleLabel(varSlider_, QStringLiteral("Sweep position"));
    forwardOne_ = layout::make<QPushButton>(c, QStringLiteral("forwardOneButton"), {990, 224, 23, 20});
    forwardOne_->setText(QStringLiteral(">"));
    layout::setAccessibleLabel(forwardOne_, QStringLiteral("One step up"));
    backOne_ = layout::make<QPushButton>(c, QStringLiteral("backOneButton"), {756, 224, 23, 20});
    backOne_->setText(QStringLiteral("<"));
    layout::setAccessibleLabel(backOne_, QStringLiteral("One step down"));
    slideVarName_ = layout::label(c, QStringLiteral("slideVarName"), QStringLiteral(" a = "), {391, 223, 50, 22}, 14,
                                  false, Qt::AlignRight | Qt::AlignVCenter);
    initialBound_ = boundField(c, QStringLiteral("initalSliderVal"), QStringLiteral("0"), {452, 224, 70, 22});
    layout::setAccessibleLabel(initialBound_, QStringLiteral("Sweep from"));
    toText_ = layout::label(c, QStringLiteral("toText"), QStringLiteral("to"), {526, 223, 19, 22}, 14);
    slideUnitName_ = layout::label(c, QStringLiteral("slideUnitName"), QStringLiteral("m"), {620, 221, 54, 26}, 14);
    finalBound_ = boundField(c, QStringLiteral("finalSliderVal"), QStringLiteral("100"), {545, 223, 70, 22});
    layout::setAccessibleLabel(finalBound_, QStringLiteral("Sweep to"));
    incText_ = layout::label(c, QStringLiteral("incText"), QStringLiteral("∆ = 1"), {681, 221, 72, 26}, 14);

    // Turned by the wheel, or stepped by a menu shortcut, the slider leaves
    // the keyboard in the field it sweeps.
    connect(varSlider_, &QSlider::valueChanged, this, [this](int position) {
        if (syncing_) return;
        ownStep([&] { session_.setSliderPosition(position); });
    });
    connect(forwardOne_, &QPushButton::clicked, this, [this] { ownStep([this] { session_.incrementSlider(); }); });
    connect(backOne_, &QPushButton::clicked, this, [this] { ownStep([this] { session_.decrementSlider(); }); });
    // Every change of a text counts (typing, paste, drop, input methods,
    // assistive technology); the window's own writes happen while it syncs.
    connect(initialBound_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (syncing_) return;
        session_.editInitialBound(text.toStdString());
        sync();
    });
    connect(finalBound_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (syncing_) return;
        session_.editFinalBound(text.toStdString());
        sync();
    });
}

void FormulaWindow::buildTitleAndPicture(QWidget* c) {
    blueRectangle_ = shape(c, ShapeWidget::Kind::Rect, QStringLiteral("blueRectangle"), {363, 0, 677, 28},
                           QColor(0, 64, 141));
    formulaName_ = shadowedTitle(c, QStringLiteral("formulaNameDropShadow"), QStringLiteral("formulaName"),
                                 QStringLiteral("Horizontal Position"), {381, -1, 452, 30}, {380, -2, 452, 30}, 18,
                                 Qt::white, &formulaNameDropShadow_);
    formulaRect_ = shape(c, ShapeWidget::Kind::RoundRect, QStringLiteral("formularect"), {641, 39, 380, 169},
                         QColor(243, 243, 243), kPanelBorder);
    canvas_ = layout::make<PictureCanvas>(c, QStringLiteral("formulaCanvas"), {661, 59, 333, 125});
    canvas_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FormulaWindow::buildRow(QWidget* c, int row) {
    const RowLayout& l = kRows[row];
    RowControls& r = rows_[static_cast<std::size_t>(row)];
    const QString n = QString::number(row);
    // One size per column: the largest at which the widest text of every equation fits.
    static const double labelPoints = layout::columnPoints(catalogueTexts(false), labelIn(l.frame).width(), kRowLabelPoints);
    static const double unitPoints = layout::columnPoints(catalogueTexts(true), unitIn(l.frame).width(), kRowLabelPoints);
    r.frame = shape(c, ShapeWidget::Kind::RoundRect, QStringLiteral("eqRectangle") + n, l.frame,
                    toQColor(kRowAtCreation[row]), kBorderGrey);
    r.marker = shape(c, ShapeWidget::Kind::Oval, QStringLiteral("eqOval") + n, markerIn(l.frame),
                     toQColor(kMarkerAtCreation[row]), row == 4 ? QColor(0, 128, 64) : QColor());
    r.label = layout::label(c, QStringLiteral("varText") + n, shownLabel(QString::fromUtf8(l.labelText)),
                            labelIn(l.frame), labelPoints, false, Qt::AlignRight | Qt::AlignVCenter);
    r.field = new FieldEdit(row, c);
    r.field->setObjectName(QStringLiteral("eqField") + n);
    r.field->setGeometry(fieldIn(l.frame));
    r.field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    r.field->setFullFont(layout::font(16));
    r.unit = layout::label(c, QStringLiteral("unitText") + n, QString::fromUtf8(l.unitText), unitIn(l.frame), unitPoints);

    exposeAsButton(r.frame);  // named for its row in syncRows()
    // The background takes no focus: the keyboard stays in the field it was in.
    connect(r.frame, &ShapeWidget::pressed, this, [this, row] { ownStep([&] { session_.rowClicked(row); }); });
    connect(r.field, &QLineEdit::textChanged, this, [this, row](const QString& text) {
        if (syncing_) return;  // the engine's own write
        session_.editField(row, text.toStdString());
        sync();
    });
    r.field->onKeyDown = [this](int fieldRow, NavKey key) {
        const KeyOutcome outcome = session_.fieldKeyDown(fieldRow, key);
        focusAfter(outcome);
        return outcome.handled;
    };
    r.field->onKeyUp = [this](int fieldRow) {
        session_.fieldKeyReleased(fieldRow);
        sync();
    };
    r.field->onPress = [this](int fieldRow) {
        session_.fieldClicked(fieldRow);
        sync();
    };
}

void FormulaWindow::buildDescription(QWidget* c) {
    roundRectangle1_ = shape(c, ShapeWidget::Kind::RoundRect, QStringLiteral("RoundRectangle1"), {379, 283, 644, 291},
                             Qt::white, kPanelBorder);
    descriptionRectangleSquare_ = shape(c, ShapeWidget::Kind::Rect, QStringLiteral("descriptionRectangleSquare"),
                                        {379, 295, 644, 6}, kPanelBorder);
    descriptionText_ = layout::label(c, QStringLiteral("descriptionText"), QStringLiteral("Verbal Description"),
                                     {399, 313, 604, 139}, 15, false, Qt::AlignLeft | Qt::AlignTop);
    descriptionText_->setWordWrap(true);

    abbreviationList_ = layout::make<QTableWidget>(c, QStringLiteral("abbreviationListbox"), {399, 446, 604, 108});
    // Headers hidden first: a shown one measures its labels at each change of
    // the column count.
    abbreviationList_->horizontalHeader()->hide();
    abbreviationList_->verticalHeader()->hide();
    abbreviationList_->setColumnCount(2);
    abbreviationList_->setRowCount(kFieldCount);
    abbreviationList_->setHorizontalHeaderLabels({QStringLiteral("Abbreviation"), QStringLiteral("Meaning")});
    // Five rows fit the list's 108 points.
    abbreviationList_->verticalHeader()->setMinimumSectionSize(16);
    abbreviationList_->verticalHeader()->setDefaultSectionSize(21);
    abbreviationList_->horizontalHeader()->setStretchLastSection(true);
    abbreviationList_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    abbreviationList_->setColumnWidth(0, 35);
    abbreviationList_->setShowGrid(false);
    abbreviationList_->setFrameShape(QFrame::NoFrame);
    abbreviationList_->setSelectionMode(QAbstractItemView::NoSelection);  // for reading only
    layout::setAccessibleLabel(abbreviationList_, QStringLiteral("Abbreviations"));  // its headings are hidden
    showRowsOnly(*abbreviationList_);
    abbreviationList_->setFocusPolicy(Qt::NoFocus);
    abbreviationList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    abbreviationList_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    abbreviationList_->setItemDelegate(new AbbreviationDelegate(abbreviationList_));
    layout::setFont(abbreviationList_, 15);
    for (int r = 0; r < kFieldCount; ++r) {
        auto* abbreviation = new QTableWidgetItem();
        abbreviation->setTextAlignment(Qt::AlignCenter);
        auto* meaning = new QTableWidgetItem();
        // Read, never chosen: so a screen reader is told, not offered the
        // blank rows under an equation of fewer values.
        for (QTableWidgetItem* cell : {abbreviation, meaning}) cell->setFlags(Qt::ItemIsEnabled);
        abbreviationList_->setItem(r, 0, abbreviation);
        abbreviationList_->setItem(r, 1, meaning);
    }
}

void FormulaWindow::buildLists(QWidget* c) {
    auto makeList = [&](const QString& name, const QRect& geometry) {
        auto* list = layout::make<QListWidget>(c, name, geometry);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        list->setItemDelegate(new StripedDelegate(list));
        showRowsOnly(*list);
        // Every row is one line in one font: the first row's size stands for
        // all, so laying the list out measures one text instead of each.
        list->setUniformItemSizes(true);
        layout::setFont(list, 14);
        list->installEventFilter(this);
        // The user cannot clear the selection (a click below the last row).
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
            if (!syncing_ && list->selectedItems().isEmpty()) syncLists();
        });
        currentFollowsSelection(list);  // a row selected by assistive technology
        return list;
    };
    sectionList_ = makeList(QStringLiteral("sectionList"), {0, 27, kTopicColumnWidth, 561});
    layout::setAccessibleLabel(sectionList_, QStringLiteral("Section"));
    equationList_ = makeList(QStringLiteral("equationList"),
                             {kEquationColumnLeft, 27, kColumnsRight - kEquationColumnLeft, 561});
    layout::setAccessibleLabel(equationList_, QStringLiteral("Equation"));
    for (int t = 0; t < kTopicCount; ++t) {
        const std::string_view name = topicAt(t)->name;
        sectionList_->addItem(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
        sectionList_->item(t)->setToolTip(sectionList_->item(t)->text());
    }
    connect(sectionList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (syncing_) return;
        session_.selectTopic(row);
        sync();
    });
    connect(equationList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (syncing_) return;
        session_.selectEquation(row);
        sync();
    });

    descriptionRectangle_ = shape(c, ShapeWidget::Kind::RoundRect, QStringLiteral("descriptionRectangle"),
                                  {379, 269, 644, 32}, kPanelBorder);
    shadowedTitle(c, QStringLiteral("formulaName2"), QStringLiteral("formulaName1"),
                  QStringLiteral("Equation Information"), {395, 270, 339, 32}, {394, 269, 339, 32}, 16, Qt::white);
    setTabOrder(sectionList_, equationList_);
}

void FormulaWindow::buildBars(QWidget* c) {
    blueRectangle1_ = shape(c, ShapeWidget::Kind::Rect, QStringLiteral("blueRectangle1"), {0, 0, kTopicColumnWidth, 28},
                            QColor(56, 149, 233));
    shadowedTitle(c, QStringLiteral("formulaName3"), QStringLiteral("formulaName6"), QStringLiteral("Section"),
                  {6, -1, 93, 30}, {5, -2, 93, 30}, 18, kNearWhite);
    blueRectangle2_ = shape(c, ShapeWidget::Kind::Rect, QStringLiteral("blueRectangle2"),
                            {kEquationColumnLeft, 0, kColumnsRight - 1 - kEquationColumnLeft, 28},
                            QColor(30, 103, 234));
    shadowedTitle(c, QStringLiteral("formulaName4"), QStringLiteral("formulaName5"), QStringLiteral("Equation"),
                  {kEquationColumnLeft + 9, -1, 93, 30}, {kEquationColumnLeft + 8, -2, 93, 30}, 18, kNearWhite);
}

}  // namespace orrimax::formula
