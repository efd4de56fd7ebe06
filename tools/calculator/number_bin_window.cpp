#include "tools/calculator/number_bin_window.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>

#include "platform/layout.h"
#include "platform/striped_delegate.h"
#include "platform/text.h"
#include "platform/shown_rows.h"

namespace orrimax::calculator {
namespace {

constexpr int kWidth = 253;
constexpr int kHeight = 354;
constexpr int kNumberColumnWidth = 50;

}  // namespace

NumberBinWindow::NumberBinWindow(std::vector<float>& store, QWidget* parent)
    : ToolWindow(QStringLiteral("traywindow"), parent), bin_(store) {
    setWindowTitle(QStringLiteral("Number Bin"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setContentSize(kWidth, kHeight);
    QWidget* c = content();

    auto* clear = layout::make<QPushButton>(c, QStringLiteral("BevelButton1"), QRect(65, 312, 123, 22));
    clear->setText(QStringLiteral("Clear List"));
    clear->setFocusPolicy(Qt::NoFocus);

    list_ = layout::make<QTableView>(c, QStringLiteral("traylistbox"), QRect(0, 73, 253, 168));
    rows_ = new NumberBinList(bin_, list_);
    list_->setModel(rows_);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->horizontalHeader()->setSectionsClickable(false);  // a heading click never sorts
    list_->setColumnWidth(0, kNumberColumnWidth);
    showRowsOnly(*list_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setShowGrid(false);
    list_->setItemDelegate(new StripedDelegate(list_));
    list_->setAttribute(Qt::WA_MacShowFocusRect, false);
    layout::setAccessibleLabel(list_, QStringLiteral("Kept values"));
    // The list's copy command copies its current cell: kept in the "Value"
    // column, so that it copies the row's value, as a click does, and never
    // the row's number.
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (current.isValid() && current.column() != 1)
            list_->selectionModel()->setCurrentIndex(current.siblingAtColumn(1), QItemSelectionModel::NoUpdate);
    });

    newValue_ = layout::make<QLineEdit>(c, QStringLiteral("newval"), QRect(147, 14, 80, 22));
    layout::setAccessibleLabel(newValue_, QStringLiteral("Value to insert"));
    auto* hint = layout::label(c, QStringLiteral("StaticText4"),
                               QStringLiteral("Click a value below to copy it to the clipboard"),
                               QRect(0, 48, 253, 13), 10, false, Qt::AlignCenter);
    hint->setWordWrap(false);
    layout::setFittedText(hint, hint->text(), 10, 8);
    valueField_ = layout::make<QLineEdit>(c, QStringLiteral("valuefield"), QRect(65, 278, 123, 22));
    rowLabel_ = layout::label(c, QStringLiteral("StaticText41"), QStringLiteral("Row # 5 = "),
                              QRect(65, 253, 123, 13), 12, false, Qt::AlignCenter);
    layout::setAccessibleLabel(valueField_, QStringLiteral("Copied value"));
    // A long value is set smaller, and read from its sign once the field is left.
    for (QLineEdit* e : {newValue_, valueField_})
        layout::fitTypedField(e);
    auto* insert = layout::make<QPushButton>(c, QStringLiteral("PushButton1"), QRect(26, 15, 103, 20));
    insert->setText(QStringLiteral("Insert Value"));
    insert->setAutoDefault(false);
    // Reached by Tab, but a click leaves the keyboard in the field: taking
    // it would swallow the next number typed, and Return would then keep 0.
    insert->setFocusPolicy(Qt::TabFocus);
    // As laid out: the button and its field on the top row, the list, the copied value.
    setTabOrder(insert, newValue_);
    setTabOrder(newValue_, list_);
    setTabOrder(list_, valueField_);
    newValue_->setFocus();  // the window opens ready for a value to insert

    connect(insert, &QPushButton::clicked, this, &NumberBinWindow::insertValue);
    connect(clear, &QPushButton::clicked, this, &NumberBinWindow::clearList);
    connect(list_, &QTableView::pressed, this, [this](const QModelIndex& index) { clicked(index.row()); });
    list_->viewport()->installEventFilter(this);
    // Insert Value is the default button: Return and Enter press it.
    for (QKeySequence key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        connect(new QShortcut(key, this), &QShortcut::activated, insert, &QPushButton::click);

    bin_.open();
}

QWidget* NumberBinWindow::control(const QString& name) const { return content()->findChild<QWidget*>(name); }

void NumberBinWindow::insertValue() {
    rows_->insert(newValue_->text().toStdString());
    newValue_->clear();
}

void NumberBinWindow::clearList() { rows_->clearList(); }

void NumberBinWindow::clicked(int row) {
    const BinClick c = bin_.click(row);
    QApplication::clipboard()->setText(qs(c.clipboard));
    valueField_->setText(qs(c.clipboard));
    rowLabel_->setText(qs(c.rowLabel));
}

// A click copies the row it is pressed on; the pointer moving on with the
// button held (to another row, or out of the list) selects no other row, so
// the row shown selected is the one copied, also for the copy command.
bool NumberBinWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport() && event->type() == QEvent::MouseMove &&
        static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton)
        return true;
    return ToolWindow::eventFilter(watched, event);
}

void NumberBinWindow::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    rows_->activate();  // the first showing counts as the window becoming active
}

void NumberBinWindow::changeEvent(QEvent* event) {
    ToolWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) rows_->activate();
}

}  // namespace orrimax::calculator
