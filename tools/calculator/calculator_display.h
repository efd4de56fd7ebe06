#pragma once
// The calculator's display: a one-line field that takes typed numbers in the
// display's pattern (core/calculator/display_entry.h) and hands the numeric
// keypad's operator keys and its Clear key to the calculator instead of
// typing them. The main keyboard's "+" and "-" are typed like any key.
#include <QLineEdit>

#include "core/calculator/arithmetic.h"

namespace orrimax::calculator {

class CalculatorDisplay : public QLineEdit {
    Q_OBJECT
public:
    explicit CalculatorDisplay(QWidget* parent = nullptr);

    // Shows a text the calculator wrote (a result may not fit the pattern).
    void showText(const QString& text);

signals:
    void keypadOperator(orrimax::calculator::Operator op);
    void keypadClear();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void edited(const QString& text);
    QString accepted_;  // the last text that was kept
};

}  // namespace orrimax::calculator
