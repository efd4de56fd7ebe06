/*
 * Lays out a sheet with one picture and a list of numbered steps. The constructor does all the
 * work: it sets the window's flags and size, then turns each row of kSteps into two labels, a
 * large digit and its text. Positions are absolute, so a new step needs its own tops in the table.
 */
#include "help/shortcut_window.h"

#include "platform/text.h"

#include <QLabel>
#include <array>

#include "platform/layout.h"
#include "platform/picture_canvas.h"

namespace orrimax::help {

namespace {

// Tops are measured in the content widget. Each text has its own because its offset from the digit
// varies: 207 to 215 in the first step, 308 to 324 in the third.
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
    setContentSize(kSheetWidth, kSheetHeight, false);
    setMinimumSize(64, 64);
    QWidget* c = content();

    auto* canvas = layout::make<PictureCanvas>(c, QStringLiteral("Canvas1"), QRect(44, 20, 400, 175));
    canvas->setPicture(QStringLiteral("keyboardshortcuts"));
    for (const Step& s : kSteps) {
        // The digits lie outside Latin-1 and need fromUtf8; the object names are plain ASCII.
        layout::label(c, QString::fromLatin1(s.digitName), QString::fromUtf8(s.digit), QRect(25, s.digitTop, 37, 51), 36);
        // The text's right edge, 63 + 381 = 444, lines up with the picture's, 44 + 400.
        QLabel* text = layout::label(c, QString::fromLatin1(s.textName), QString::fromUtf8(s.text),
                                     QRect(63, s.textTop, 381, s.textHeight), 13, false, Qt::AlignLeft | Qt::AlignTop);
        text->setWordWrap(true);
    }
}

}  // namespace orrimax::help
