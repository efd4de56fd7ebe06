#include "tools/units/converter_window.h"

#include <algorithm>

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "platform/layout.h"
#include "platform/text.h"
#include "tools/units/striped_list.h"

namespace orrimax::units {
namespace {

constexpr int kWidth = 668, kHeight = 397;
constexpr int kCellPadding = 10;        // the cell's margins around its text
constexpr int kSmallestResultText = 9;  // pixels: where a table's long texts meet

// The labels of the right-hand column, top to bottom (the caption above the
// results changes with the chosen unit).
struct LabelRow {
    const char* name;
    const char* text;
    QRect geometry;
    double points;
};
constexpr LabelRow kLabels[] = {
    {"Label1", "Convert from", {394, 9, 247, 20}, 13},
    {"convertLabel", "--", {392, 61, 249, 20}, 12},
    {"StaticText1", "Click Converted Unit to Copy to Clipboard", {393, 370, 249, 20}, 9},
};

// The three lists, left to right.
struct ListRow {
    const char* name;
    const char* accessibleName;
    int columns;
    const char* heading;  // empty: no heading row
    QRect geometry;
    double points;
    bool scrolls;
};
constexpr ListRow kLists[] = {
    {"formulalist", "Choose Conversion", 1, "Choose Conversion", {0, 0, 195, 397}, 12, false},
    {"partlist", "Convert From", 1, "Convert From", {194, 0, 175, 397}, 12, true},
    {"convertBox", "Converted values", 2, "", {393, 93, 249, 272}, 12, true},
};

StripedList* makeList(QWidget* parent, const ListRow& row) {
    auto* list = new StripedList(row.columns, QString::fromLatin1(row.heading), parent);
    list->setObjectName(QString::fromLatin1(row.name));
    list->setAccessibleName(QString::fromLatin1(row.accessibleName));
    list->setGeometry(row.geometry);
    list->setTextSize(row.points);
    if (!row.scrolls) list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

}  // namespace

ConverterWindow::ConverterWindow(QWidget* parent) : ToolWindow(QStringLiteral("mrunit"), parent) {
    setWindowTitle(QStringLiteral("Unit Converter & Data Table"));
    // Floats above the application's windows; can be minimised, not zoomed.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::CustomizeWindowHint);
    setContentSize(kWidth, kHeight);
    QWidget* c = content();

    for (const LabelRow& row : kLabels)
        layout::label(c, QString::fromLatin1(row.name), QString::fromUtf8(row.text), row.geometry, row.points, false,
                      Qt::AlignCenter);
    caption_ = c->findChild<QLabel*>(QStringLiteral("convertLabel"));
    auto* valueLabel = c->findChild<QLabel*>(QStringLiteral("Label1"));
    value_ = layout::make<QLineEdit>(c, QStringLiteral("unitfield"), {393, 38, 249, 20});
    layout::setFont(value_, 12);
    // A long typed value is set smaller, and read from its sign once the field is left.
    layout::fitTypedField(value_, layout::font(12));
    layout::pair(valueLabel, value_);

    kinds_ = makeList(c, kLists[0]);
    units_ = makeList(c, kLists[1]);
    results_ = makeList(c, kLists[2]);
    QStringList kindCaptions;
    for (const KindRow& k : kinds()) kindCaptions << qs(k.caption);
    kinds_->setRowTexts(kindCaptions);
    results_->setRowCount(kResultRows);
    // Values take up to fifteen digits, a sign and an exponent: the condensed
    // face, and columns fitted to each conversion's texts (render), show them
    // whole. The caption column is as wide as the widest unit caption in bold
    // wherever the values leave it the room.
    QFont condensed = results_->font();
    condensed.setFamily(QStringLiteral("DejaVu Sans Condensed"));
    results_->setFont(condensed);
    condensed.setBold(true);
    const QFontMetrics bold(condensed);
    for (const KindRow& k : kinds())
        for (const UnitRow& row : k.rows)
            captionWidth_ = std::max(captionWidth_, bold.horizontalAdvance(qs(row.caption)) + kCellPadding);
    results_->setFocusPolicy(Qt::ClickFocus);
    setTabOrder(value_, kinds_);
    setTabOrder(kinds_, units_);
    setTabOrder(units_, results_);

    // The lists stand side by side: Right goes on to the units, Left back to the kinds.
    kinds_->installEventFilter(this);
    units_->installEventFilter(this);
    connect(kinds_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { kindChosen(); });
    connect(units_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { unitChosen(); });
    connect(value_, &QLineEdit::textChanged, this, &ConverterWindow::valueEdited);
    connect(results_, &QTableWidget::cellClicked, this, [this](int row, int) { resultClicked(row); });
    render();
}

bool ConverterWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == kinds_ && key == Qt::Key_Right) {
            units_->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (watched == units_ && key == Qt::Key_Left) {
            kinds_->setFocus(Qt::BacktabFocusReason);
            return true;
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void ConverterWindow::kindChosen() {
    model_.chooseKind(kinds_->selectedRow());
    QStringList entries;
    for (const UnitRow& row : model_.unitRows()) entries << qs(row.entry);
    // Refilling the unit list is no choice of a unit.
    rebuilding_ = true;
    units_->setRowTexts(entries);
    rebuilding_ = false;
    render();
}

void ConverterWindow::unitChosen() {
    if (rebuilding_) return;
    model_.chooseUnit(units_->selectedRow());
    render();
    if (value_->isVisible()) value_->setFocus();
}

void ConverterWindow::valueEdited(const QString& text) {
    model_.setValueText(text.toStdString());
    render();
}

void ConverterWindow::resultClicked(int row) {
    QGuiApplication::clipboard()->setText(qs(model_.copyText(row)));
}

void ConverterWindow::render() {
    value_->setVisible(model_.valueFieldVisible());
    caption_->setText(qs(model_.caption()));
    const int bold = model_.boldRow();
    for (int r = 0; r < kResultRows; ++r)
        for (int column = 0; column < 2; ++column)
            results_->setCell(r, column, qs(model_.results().cell(r, column)), r == bold);
    results_->fitColumnsToTexts(captionWidth_, kSmallestResultText);
}

}  // namespace orrimax::units
