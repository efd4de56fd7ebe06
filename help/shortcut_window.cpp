#include "help/shortcut_window.h"

#include "platform/text.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <array>

#include "core/help/shortcut_sheet.h"
#include "platform/layout.h"
#include "platform/striped_delegate.h"
#include "platform/picture_canvas.h"

namespace orrimax::help {

namespace {

struct Step {
    const char* digitName;
    const char* digit;
    int digitTop;
    const char* textName;
    const char* text;
    int textTop, textHeight;
};

constexpr std::array kSteps = {
    Step{"Label1", "\u2780", 207, "Label4",
         "Use the up and down arrow keys to select different sections of equations", 215, 42},
    Step{"Label3", "\u2781", 261, "Label2",
         "Jump between the section list and the equation list by using the left and right arrow keys.", 269, 42},
    Step{"Label6", "\u2782", 308, "Label7", "Use the up and down arrow keys to select an invidual equation", 324, 32},
    Step{"Label8", "\u2783", 358, "Label5",
         "After selecting an equation, jump to the equation fields by using the right arrow key. Go back to the "
         "equation list with the left-arrow key.",
         362, 54},
    Step{"Label10", "\u2784", 419, "Label9",
         "Use the up and down arrow keys or the return key to navigate between the equation fields", 428, 42},
};

}  // namespace

ShortcutWindow::ShortcutWindow(QWidget* parent) : ToolWindow(QStringLiteral("keyboardWindow"), parent) {
    setWindowTitle(QStringLiteral("Keyboard Shortcuts"));
    setWindowFlag(Qt::Tool);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setContentSize(kSheetWidth + kSheetListWidth, kSheetHeight, true);
    QWidget* c = content();

    auto* canvas = layout::make<PictureCanvas>(c, QStringLiteral("Canvas1"), QRect(44, 20, 400, 175));
    canvas->setPicture(QStringLiteral("keyboardshortcuts"));
    for (const Step& s : kSteps) {
        layout::label(c, QString::fromLatin1(s.digitName), QString::fromUtf8(s.digit), QRect(25, s.digitTop, 37, 51), 36);
        QLabel* text = layout::label(c, QString::fromLatin1(s.textName), QString::fromUtf8(s.text),
                                     QRect(63, s.textTop, 381, s.textHeight), 13, false, Qt::AlignLeft | Qt::AlignTop);
        text->setWordWrap(true);
    }

    QLabel* title = layout::label(c, QStringLiteral("menuShortcutsTitle"), QStringLiteral("Menu shortcuts"),
                                  QRect(kSheetWidth, 20, kSheetListWidth - 20, 20), 13, true);
    const std::vector<ShortcutRow> rows = menuShortcuts();
    table_ = layout::make<QTableWidget>(c, QStringLiteral("menuShortcuts"),
                                        QRect(kSheetWidth, 44, kSheetListWidth - 20, kSheetHeight - 64));
    table_->setColumnCount(3);
    table_->setRowCount(static_cast<int>(rows.size()));
    table_->setHorizontalHeaderLabels({QStringLiteral("Menu"), QStringLiteral("Command"), QStringLiteral("Keys")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setItemDelegate(new StripedDelegate(table_));
    table_->setShowGrid(false);
    for (int r = 0; r < table_->rowCount(); ++r) {
        const ShortcutRow& row = rows[static_cast<std::size_t>(r)];
        table_->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(row.menu)));
        table_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(row.command)));
        table_->setItem(r, 2, new QTableWidgetItem(QString::fromStdString(row.keys)));
    }
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    layout::setAccessibleLabel(table_, title->text());
}

}  // namespace orrimax::help
