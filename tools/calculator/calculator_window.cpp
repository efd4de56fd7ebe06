#include "tools/calculator/calculator_window.h"

#include <QEvent>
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
constexpr int kKeyWidth = 70;
constexpr int kKeyHeight = 36;
constexpr double kKeyPoints = 24;

// The key grid, row by row; operator keys carry their operator.
struct KeyRow {
    const char* control;
    const char* caption;
    int left, top;
    bool isOperator;
    Operator op;
};
// clang-format off
constexpr KeyRow kKeys[] = {
    {"PushButton3",  "+",            0,   80, true, Operator::Add},
    {"PushButton4",  "-",            69,  80, true, Operator::Subtract},
    {"PushButton5",  "\u00d7",       138, 80, true, Operator::Multiply},
    {"PushButton6",  "\u00f7",       206, 80, true, Operator::Divide},
    {"PushButton21", "MC",           0,   118, false, {}},
    {"PushButton22", "MR",           69,  118, false, {}},
    {"PushButton23", "MS",           138, 118, false, {}},
    {"PushButton12", "M+",           206, 118, false, {}},
    {"PushButton8",  "1/x",          0,   157, false, {}},
    {"PushButton9",  "x\u00b2",      69,  157, false, {}},
    {"PushButton10", "x\u00b3",      138, 157, false, {}},
    {"PushButton11", "10\u02e3",     206, 157, false, {}},
    {"PushButton15", "\u00b2\u221a", 0,   189, false, {}},
    {"PushButton16", "\u00b3\u221a", 69,  189, false, {}},
    {"PushButton17", "log",          138, 189, false, {}},
    {"PushButton33", "ln",           206, 189, false, {}},
    {"PushButton34", "cos",          0,   222, false, {}},
    {"PushButton35", "sin",          69,  222, false, {}},
    {"PushButton18", "tan",          138, 222, false, {}},
    {"PushButton36", "e\u02e3",      206, 222, false, {}},
    {"PushButton37", "acos",         0,   255, false, {}},
    {"PushButton38", "asin",         69,  255, false, {}},
    {"PushButton19", "atan",         137, 255, false, {}},
    {"PushButton20", "\u03c0",       206, 255, false, {}},
    {"PushButton40", "g",            0,   288, false, {}},
    {"PushButton41", "G",            69,  288, false, {}},
    {"PushButton39", "k",            138, 288, false, {}},
    {"PushButton42", "e",            206, 288, false, {}},
};
// clang-format on

// Key look: flat keys that share one style, set apart from the push buttons.
const char* kKeyStyle =
    "QPushButton { background: #f7f7f7; border: 1px solid #b4b4b4; border-radius: 4px; color: #202020; }"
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
    band->setGeometry(1, 0, 275, 81);
    band->setFill(QColor(212, 241, 210));
    controls_.add(band->objectName(), band);

    expression_ = layout::label(c, QStringLiteral("uppertext"), QString(), QRect(15, 7, 249, 20), 15);
    controls_.add(expression_->objectName(), expression_);

    display_ = new CalculatorDisplay(c);
    display_->setObjectName(QStringLiteral("maindisplay"));
    display_->setGeometry(12, 35, 252, 34);
    layout::setFont(display_, 24);
    display_->setStyleSheet(QStringLiteral("QLineEdit { color: rgb(47,94,58); background: rgb(216,234,221);"
                                           " border: 1px solid rgb(150,180,155); }"));
    display_->setAttribute(Qt::WA_MacShowFocusRect, false);
    layout::setAccessibleLabel(display_, QStringLiteral("Display"));
    controls_.add(display_->objectName(), display_);
    connect(display_, &CalculatorDisplay::keypadOperator, this, &CalculatorWindow::operatorPressed);
    connect(display_, &CalculatorDisplay::keypadClear, this, &CalculatorWindow::clearPressed);

    struct Separator {
        const char* name;
        int top;
    };
    for (const Separator& s : {Separator{"Rectangle2", 115}, Separator{"Rectangle3", 153}}) {
        auto* rule = new ShapeWidget(ShapeWidget::Kind::Rect, c);
        rule->setObjectName(QString::fromLatin1(s.name));
        rule->setGeometry(s.name[9] == '2' ? -1 : 0, s.top, 275, 5);
        rule->setFill(QColor(230, 230, 230));
    }

    auto* clear = layout::make<QPushButton>(c, QStringLiteral("PushButton7"), QRect(14, 337, 118, 20));
    clear->setText(QStringLiteral("Clear Display"));
    auto* equals = layout::make<QPushButton>(c, QStringLiteral("PushButton1"), QRect(145, 336, 118, 21));
    equals->setText(QStringLiteral("Equals"));
    for (QPushButton* b : {clear, equals}) {
        layout::setFont(b, 12);
        b->setAutoDefault(false);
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
    for (const KeyRow& k : kKeys) {
        auto* b = layout::make<QPushButton>(content(), QString::fromLatin1(k.control),
                                            QRect(k.left, k.top, kKeyWidth, kKeyHeight));
        b->setText(qs(k.caption));
        layout::setFont(b, kKeyPoints);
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
    expression_->setText(qs(model_.expression));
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
    model_.equals();
    refresh();
    display_->setFocus();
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
