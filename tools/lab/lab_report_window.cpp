#include "tools/lab/lab_report_window.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTableWidget>

#include "platform/blank_cells.h"
#include "platform/layout.h"
#include "platform/text.h"
#include "platform/shown_rows.h"
#include "tools/lab/lab_bands.h"
#include "tools/lab/lab_list.h"
#include "tools/lab/lab_menus.h"

namespace orrimax::lab {
namespace {

constexpr int kWidth = 512, kHeight = 420;

enum Column { kLabel = 0, kValue = 1, kDifference = 2, kPercent = 3 };

}  // namespace

LabReportWindow::LabReportWindow(QWidget* parent) : ToolWindow(QStringLiteral("LabReport"), parent) {
    setWindowTitle(QStringLiteral("ZizIziz"));
    setContentSize(kWidth, kHeight, false);
    content()->setMinimumSize(kWidth, kHeight);
    content()->setMaximumHeight(kHeight);
    QWidget* c = content();

    // The list ends where the calculations band begins, so its last row
    // scrolls into view above the band.
    list_ = new LabList({QStringLiteral("#"), QStringLiteral("Value"), QStringLiteral("Difference from Avg"),
                         QStringLiteral("Percent Error")},
                        {kValue}, c);
    list_->setObjectName(QStringLiteral("LabBox"));
    list_->setAccessibleName(QStringLiteral("Lab Data"));
    list_->setGeometry(0, 70, kWidth, 268);

    layout::label(c, QStringLiteral("Label1"), QStringLiteral("Number of terms"), {20, 12, 110, 20});
    count_ = layout::make<QComboBox>(c, QStringLiteral("DataPopUp"), {137, 13, 69, 22});
    for (int n = 1; n <= ZizSheet::kMaxCount; ++n) count_->addItem(QString::number(n));
    count_->setCurrentIndex(ZizSheet::kOpeningCount - 1);
    layout::pair(c->findChild<QLabel*>(QStringLiteral("Label1")), count_);

    auto* acceptedLabel = layout::label(c, QStringLiteral("Label2"), QStringLiteral("Actual Value"), {317, 12, 90, 20});
    accepted_ = layout::make<QLineEdit>(c, QStringLiteral("actualField"), {412, 13, 80, 22});
    layout::pair(acceptedLabel, accepted_);
    // A long accepted value is set smaller, and once left shows from its sign
    // and first digit: with the caret at its end, -0.00012345678 read
    // "0012345678".
    layout::fitTypedField(accepted_);

    results_ = layout::make<QTableWidget>(c, QStringLiteral("ResultsBox"), {0, 363, kWidth, 57});
    results_->setAccessibleName(QStringLiteral("Lab Data Calculations"));
    results_->setColumnCount(3);
    results_->setRowCount(1);
    results_->setHorizontalHeaderLabels(
        {QStringLiteral("Overall Average"), QStringLiteral("Standard Deviation"), QStringLiteral("Overall Percent Error")});
    results_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    results_->horizontalHeader()->setSectionsClickable(false);
    results_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    results_->verticalHeader()->hide();
    showRowsOnly(*results_);
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    results_->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    results_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    results_->setShowGrid(false);
    for (int col = 0; col < 3; ++col) results_->setItem(0, col, new HeadedCell());  // heard by heading while blank

    QWidget* head = band(c, QStringLiteral("Rectangle1"), {0, 45, kWidth, 25}, kHeadBand,
                         QStringLiteral("Lab Data \u2014 enter into the values column"));
    QWidget* foot = band(c, QStringLiteral("Rectangle2"), {0, 338, kWidth, 25}, kResultBand,
                         QStringLiteral("Lab Data Calculations"));
    stretched_ = {list_, results_, head, foot};

    setTabOrder(list_, count_);
    setTabOrder(count_, accepted_);
    setTabOrder(accepted_, results_);

    showRows();
    connect(count_, &QComboBox::currentIndexChanged, this, &LabReportWindow::countChosen);
    connect(accepted_, &QLineEdit::textChanged, this, [this](const QString& text) {
        sheet_.setAccepted(text.toStdString());
        showResults();
    });
    connect(list_, &LabList::cellEdited, this, [this](int row, int, const QString& text) {
        sheet_.setValue(row, text.toStdString());
        showResults();
    });
    bindLabMenus(*this);
}

void LabReportWindow::resizeEvent(QResizeEvent* event) {
    ToolWindow::resizeEvent(event);
    for (QWidget* w : stretched_) w->resize(content()->width(), w->height());
}

void LabReportWindow::countChosen(int index) {
    sheet_.chooseCount(index + 1);
    showRows();
}

void LabReportWindow::showRows() {
    list_->setRows(sheet_.count(), [this](int row, int column) -> QString {
        switch (column) {
            case kLabel: return qs(sheet_.rowLabel(row));
            case kValue: return qs(sheet_.valueText(row));
            case kDifference: return qs(sheet_.differenceText(row));
            default: return qs(sheet_.percentErrorText(row));
        }
    });
}

void LabReportWindow::showResults() {
    for (int row = 0; row < sheet_.count(); ++row) {
        list_->setCell(row, kDifference, qs(sheet_.differenceText(row)));
        list_->setCell(row, kPercent, qs(sheet_.percentErrorText(row)));
    }
    results_->item(0, 0)->setText(qs(sheet_.averageText()));
    results_->item(0, 1)->setText(qs(sheet_.deviationText()));
    results_->item(0, 2)->setText(qs(sheet_.overallPercentErrorText()));
}

}  // namespace orrimax::lab
