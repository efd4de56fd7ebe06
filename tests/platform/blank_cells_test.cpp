#include "platform/blank_cells.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace orrimax;

namespace {

// What a screen reader hears of the cell at `row`, `column` of `table`.
QString heard(QTableWidget& table, int row, int column) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&table);
    QAccessibleInterface* cell = a && a->tableInterface() ? a->tableInterface()->cellAt(row, column) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

// A one-row table of HeadedCells under the headings "Average" and "Error"
// (a third column without a heading), its cells showing `texts`.
struct Table {
    QTableWidget widget{1, 3};
    explicit Table(const QStringList& texts) {
        widget.setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("Average")));
        widget.setHorizontalHeaderItem(1, new QTableWidgetItem(QStringLiteral("Error")));
        for (int c = 0; c < 3; ++c) widget.setItem(0, c, new HeadedCell(texts[c]));
    }
};

}  // namespace

// A cell with a text is heard by it; a blank cell by its column's heading,
// and by nothing where the column has none (not by the column's number).
TEST(BlankCells, HeardByTextElseHeading) {
    const struct {
        QStringList shown;
        QStringList expected;
    } cases[] = {
        {{"", "", ""}, {"Average", "Error", ""}},
        {{"0", "-100", "7"}, {"0", "-100", "7"}},
        {{"3.5", "", ""}, {"3.5", "Error", ""}},
    };
    for (const auto& c : cases) {
        Table t(c.shown);
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(heard(t.widget, 0, column), c.expected[column]) << c.shown.join('|').toStdString() << " column " << column;
    }
}

// The name follows the shown text both ways: no heading is kept once the
// cell shows a value, and none is lost when it is blanked again.
TEST(BlankCells, NameFollowsTheText) {
    Table t({"", "", ""});
    ASSERT_EQ(heard(t.widget, 0, 0), QStringLiteral("Average"));
    t.widget.item(0, 0)->setText(QStringLiteral("12"));
    EXPECT_EQ(heard(t.widget, 0, 0), QStringLiteral("12"));
    t.widget.item(0, 0)->setText(QString());
    EXPECT_EQ(heard(t.widget, 0, 0), QStringLiteral("Average"));
}

// A model's own cells: blankCellName answers by the model's headings.
TEST(BlankCells, ModelIndex) {
    Table t({"", "1", ""});
    QAbstractItemModel* m = t.widget.model();
    EXPECT_EQ(blankCellName(m->index(0, 0)), QStringLiteral("Average"));
    EXPECT_EQ(blankCellName(m->index(0, 1)), QString());
    EXPECT_EQ(blankCellName(m->index(0, 2)), QString());
    EXPECT_EQ(blankCellName(QModelIndex()), QString());
}
