#include "tools/calculator/calculator_window.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "core/calculator/functions.h"
#include "platform/layout.h"
#include "platform/shape_widget.h"
#include "platform/text.h"
#include "tools/calculator/calculator_display.h"

namespace orrimax::calculator {
namespace {

constexpr int kWidth = 275;
constexpr int kHeight = 374;

// The keypad: one even grid of seven rows of four keys below the display
// band, with the same gap between every two keys and a margin all round,
// ending above Clear Display and Equals.
constexpr int kBandHeight = 81;
constexpr int kMargin = 8;
constexpr int kGap = 5;
constexpr int kKeyWidth = 61;
constexpr int kKeyHeight = 30;
constexpr int kGridTop = kBandHeight + kMargin - 1;
constexpr int kColumns = 4, kRows = 7;
constexpr int kCommandTop = 336;
static_assert(2 * kMargin + kColumns * kKeyWidth + (kColumns - 1) * kGap == kWidth, "the grid spans the window");
static_assert(kGridTop + kRows * kKeyHeight + (kRows - 1) * kGap + kMargin <= kCommandTop, "the grid ends above the buttons");
constexpr double kKeyPoints = 24;       // the captions' size where they fit
constexpr double kExpressionPoints = 15;
constexpr int kCaptionPadding = 7;      // room left and right of the widest caption

QRect keyRect(int column, int row) {
    return {kMargin + column * (kKeyWidth + kGap), kGridTop + row * (kKeyHeight + kGap), kKeyWidth, kKeyHeight};
}

// The key grid, row by row; operator keys carry their operator.
struct KeyRow {
    const char* control;
    const char* caption;
    int column, row;
    bool isOperator;
    Operator op;
};
// clang-format off
constexpr KeyRow kKeys[] = {
    {"PushButton3",  "+",            0, 0, true, Operator::Add},
    {"PushButton4",  "-",            1, 0, true, Operator::Subtract},
    {"PushButton5",  "\u00d7",       2, 0, true, Operator::Multiply},
    {"PushButton6",  "\u00f7",       3, 0, true, Operator::Divide},
    {"PushButton21", "MC",           0, 1, false, {}},
    {"PushButton22", "MR",           1, 1, false, {}},
    {"PushButton23", "MS",           2, 1, false, {}},
    {"PushButton12", "M+",           3, 1, false, {}},
    {"PushButton8",  "1/x",          0, 2, false, {}},
    {"PushButton9",  "x\u00b2",      1, 2, false, {}},
    {"PushButton10", "x\u00b3",      2, 2, false, {}},
    {"PushButton11", "10\u02e3",     3, 2, false, {}},
    {"PushButton15", "\u00b2\u221a", 0, 3, false, {}},
    {"PushButton16", "\u00b3\u221a", 1, 3, false, {}},
    {"PushButton17", "log",          2, 3, false, {}},
    {"PushButton33", "ln",           3, 3, false, {}},
    {"PushButton34", "cos",          0, 4, false, {}},
    {"PushButton35", "sin",          1, 4, false, {}},
    {"PushButton18", "tan",          2, 4, false, {}},
    {"PushButton36", "e\u02e3",      3, 4, false, {}},
    {"PushButton37", "acos",         0, 5, false, {}},
    {"PushButton38", "asin",         1, 5, false, {}},
    {"PushButton19", "atan",         2, 5, false, {}},
    {"PushButton20", "\u03c0",       3, 5, false, {}},
    {"PushButton40", "g",            0, 6, false, {}},
    {"PushButton41", "G",            1, 6, false, {}},
    {"PushButton39", "k",            2, 6, false, {}},
    {"PushButton42", "e",            3, 6, false, {}},
};
// clang-format on

// One caption size for every key: the Part's size where the widest caption
// leaves its padding, smaller where this system's font runs wider.
QFont keyFont() {
    return layout::shrunkFont(layout::font(kKeyPoints), 10, [](const QFont& font) {
        const QFontMetrics m(font);
        if (m.height() > kKeyHeight - 2) return false;
        for (const KeyRow& k : kKeys)
            if (m.horizontalAdvance(qs(k.caption)) > kKeyWidth - 2 * kCaptionPadding) return false;
        return true;
    });
}

// Key look: flat keys that share one style, set apart from the push buttons.
const char* kKeyStyle =
    "QPushButton { background: #f7f7f7; border: 1px solid #b4b4b4; border-radius: 4px; color: #202020;"
    " padding: 0px; }"
    "QPushButton:hover { background: #ffffff; }"
    "QPushButton:pressed { background: #d8eadd; }";

}  // namespace

CalculatorWindow::CalculatorWindow(QWidget* parent) : ToolWindow(QStringLiteral("zozevuvuv"), parent) {
    setWindowTitle(QStringLiteral("ZozevUvuv"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setContentSize(kWidth, kHeight);
    setCloseWindowHides(true);
    build();
    refresh();
}

void CalculatorWindow::build() {
    QWidget* c = content();
    // Keys first, so the display band and the separators lie over their edges.
    buildKeys();
    auto* band = new ShapeWidget(ShapeWidget::Kind::Rect, c);
    band->setObjectName(QStringLiteral("Rectangle1"));
    band->setGeometry(1, 0, kWidth, kBandHeight);
    band->setFill(QColor(212, 241, 210));
    controls_.add(band->objectName(), band);

    expression_ = layout::label(c, QStringLiteral("uppertext"), QString(), QRect(15, 7, 249, 20), kExpressionPoints);
    controls_.add(expression_->objectName(), expression_);

    display_ = new CalculatorDisplay(c);
    display_->setObjectName(QStringLiteral("maindisplay"));
    display_->setGeometry(12, 35, 252, 34);
    layout::setFont(display_, 24);
    display_->setTextSize(24);
    display_->setStyleSheet(QStringLiteral("QLineEdit { color: rgb(47,94,58); background: rgb(216,234,221);"
                                           " border: 1px solid rgb(150,180,155); }"));
    display_->setAttribute(Qt::WA_MacShowFocusRect, false);
    layout::setAccessibleLabel(display_, QStringLiteral("Display"));
    controls_.add(display_->objectName(), display_);
    connect(display_, &CalculatorDisplay::operatorKey, this, &CalculatorWindow::operatorPressed);
    connect(display_, &CalculatorDisplay::keypadClear, this, &CalculatorWindow::clearPressed);
    connect(display_, &CalculatorDisplay::equalsKey, this, &CalculatorWindow::equalsPressed);

    // The rules between the operator row, the memory row and the functions
    // fill the gaps under the first two rows.
    struct Separator {
        const char* name;
        int belowRow;
    };
    for (const Separator& s : {Separator{"Rectangle2", 0}, Separator{"Rectangle3", 1}}) {
        auto* rule = new ShapeWidget(ShapeWidget::Kind::Rect, c);
        rule->setObjectName(QString::fromLatin1(s.name));
        rule->setGeometry(0, keyRect(0, s.belowRow).bottom() + 1, kWidth, kGap);
        rule->setFill(QColor(230, 230, 230));
    }

    auto* clear = layout::make<QPushButton>(c, QStringLiteral("PushButton7"), QRect(14, kCommandTop + 1, 118, 20));
    clear->setText(QStringLiteral("Clear Display"));
    auto* equals = layout::make<QPushButton>(c, QStringLiteral("PushButton1"), QRect(145, kCommandTop, 118, 21));
    equals->setText(QStringLiteral("Equals"));
    for (QPushButton* b : {clear, equals}) {
        layout::setFont(b, 12);
        b->setAutoDefault(false);
        // Reached by Tab, but a click leaves the keyboard in the display, as
        // the keys do: taking it and handing it back would select the number
        // being typed, so that Equals with nothing pending lost it to the next digit.
        b->setFocusPolicy(Qt::TabFocus);
        controls_.add(b->objectName(), b);
    }
    connect(clear, &QPushButton::clicked, this, &CalculatorWindow::clearPressed);
    connect(equals, &QPushButton::clicked, this, &CalculatorWindow::equalsPressed);
    // Equals is the window's default button: Return and Enter press it.
    for (QKeySequence key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        connect(new QShortcut(key, this), &QShortcut::activated, equals, &QPushButton::click);

    // Keyboard order: Equals, the "-", "×" and "÷" keys, Clear Display, the display.
    QWidget* order[] = {equals, control(QStringLiteral("PushButton4")), control(QStringLiteral("PushButton5")),
                        control(QStringLiteral("PushButton6")), clear, display_};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void CalculatorWindow::buildKeys() {
    const QFont captions = keyFont();
    for (const KeyRow& k : kKeys) {
        auto* b = layout::make<QPushButton>(content(), QString::fromLatin1(k.control), keyRect(k.column, k.row));
        b->setText(qs(k.caption));
        b->setFont(captions);
        b->setStyleSheet(QString::fromLatin1(kKeyStyle));
        b->setAutoDefault(false);
        // Of the keys only "-", "×" and "÷" take the keyboard focus.
        const bool stop = k.isOperator && k.op != Operator::Add;
        b->setFocusPolicy(stop ? Qt::TabFocus : Qt::NoFocus);
        controls_.add(b->objectName(), b);
        if (k.isOperator) connect(b, &QPushButton::clicked, this, [this, op = k.op] { operatorPressed(op); });
        else connect(b, &QPushButton::clicked, this, [this, caption = qs(k.caption)] { keyPressed(caption); });
    }
}

void CalculatorWindow::take() { model_.display = display_->text().toStdString(); }

void CalculatorWindow::refresh() {
    // A long expression is set smaller rather than cut.
    layout::setFittedText(expression_, qs(model_.expression), kExpressionPoints, 9);
    display_->showText(qs(model_.display));
}

void CalculatorWindow::operatorPressed(Operator op) {
    take();
    model_.press(op);
    refresh();
    display_->setFocus();
}

void CalculatorWindow::equalsPressed() {
    take();
    // Only a completed operation leaves a result to select; with nothing
    // pending Equals does nothing, and the number being typed goes on.
    const bool completes = model_.armed == 1;
    model_.equals();
    refresh();
    display_->setFocus();
    if (completes) display_->selectResult();
}

void CalculatorWindow::clearPressed() {
    model_.clear();
    refresh();
    display_->setFocus();
}

void CalculatorWindow::keyPressed(const QString& caption) {
    take();
    const std::string key = caption.toStdString();
    KeyResult r;
    if (const FunctionKey* f = functionKey(key)) r = applyFunction(*f, model_.display);
    else if (const ConstantKey* k = constantKey(key)) r = applyConstant(*k);
    else return;
    model_.expression = r.expression;
    model_.display = r.display;
    refresh();
    display_->setFocus();
    display_->selectResult();
}

void CalculatorWindow::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    display_->setFocus();
}

void CalculatorWindow::changeEvent(QEvent* event) {
    ToolWindow::changeEvent(event);
    // Whenever the calculator comes to the front, typing goes into the display.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) display_->setFocus();
}

}  // namespace orrimax::calculator
