#include "tools/calculator/calculator_display.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QSignalBlocker>

#include "core/calculator/display_entry.h"
#include "platform/layout.h"

namespace orrimax::calculator {
namespace {

struct OperatorKey {
    int key;
    Operator op;
};
constexpr OperatorKey kOperatorKeys[] = {
    {Qt::Key_Plus, Operator::Add},
    {Qt::Key_Minus, Operator::Subtract},
    {Qt::Key_Slash, Operator::Divide},
    {Qt::Key_Asterisk, Operator::Multiply},
};

constexpr int kSmallestText = 10;  // pixels

}  // namespace

CalculatorDisplay::CalculatorDisplay(QWidget* parent) : QLineEdit(parent) {
    // Every change of the text not made here (typed, pasted, dropped, set by
    // assistive technology) passes the pattern.
    connect(this, &QLineEdit::textChanged, this, &CalculatorDisplay::edited);
}

void CalculatorDisplay::showText(const QString& text) {
    accepted_ = text;
    {
        const QSignalBlocker block(this);
        if (this->text() != text) setText(text);
    }
    fit();
}

void CalculatorDisplay::selectResult() {
    // The caret at the start keeps a text wider than the field shown from its first digit.
    setSelection(static_cast<int>(text().size()), -static_cast<int>(text().size()));
}

void CalculatorDisplay::setTextSize(int pixels) {
    textSize_ = pixels;
    fit();
}

int CalculatorDisplay::textRoom() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    // The line edit keeps a pixel of its own on each side, and one for the caret.
    return contents.width() - margins.left() - margins.right() - 3;
}

void CalculatorDisplay::fit() {
    QFont start = font();
    start.setPixelSize(textSize_);
    const int room = textRoom();
    const QFont f = layout::shrunkFont(start, kSmallestText, [&](const QFont& candidate) {
        return QFontMetrics(candidate).horizontalAdvance(text()) <= room;
    });
    if (f != font()) setFont(f);
    // Shown from its start when even the smallest size cannot hold it all.
    if (QFontMetrics(f).horizontalAdvance(text()) > room) setCursorPosition(0);
}

void CalculatorDisplay::edited(const QString& text) {
    if (acceptsEdit(accepted_.toStdString(), text.toStdString())) {
        accepted_ = text;
        fit();
        return;
    }
    const int cursor = cursorPosition() - static_cast<int>(text.size() - accepted_.size());
    const QSignalBlocker block(this);
    setText(accepted_);
    setCursorPosition(std::max(0, cursor));
}

// Nothing stands before the caret: a "-" typed here begins a negative number.
// A selection of the whole text (a result) is a number to work on, not a start.
bool CalculatorDisplay::atNumberStart() const {
    if (!hasSelectedText()) return cursorPosition() == 0;
    return selectionStart() == 0 && selectedText() != text();
}

void CalculatorDisplay::keyPressEvent(QKeyEvent* event) {
    // Shift makes "+" and "*" on many layouts; any other modifier makes a different key.
    const bool plain = !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    if (plain) {
        for (const OperatorKey& k : kOperatorKeys) {
            if (event->key() != k.key) continue;
            if (k.op == Operator::Subtract && !keypad && atNumberStart()) break;  // a sign: typed
            emit operatorKey(k.op);
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Equal) {
            emit equalsKey();
            event->accept();
            return;
        }
    }
    if (event->key() == Qt::Key_Clear) {
        emit keypadClear();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace orrimax::calculator
