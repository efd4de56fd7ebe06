#pragma once
// The calculator window ("zozevuvuv", titled "ZozevUvuv"): a green display
// band with the expression line and the display, twenty-eight keys in seven
// rows of four, Clear Display and Equals. Numbers are typed on the keyboard
// into the display; the keys go to the arithmetic model
// (core/calculator/arithmetic.h) and the function keys
// (core/calculator/functions.h), and the window writes back the two texts.
// Return and "=" press Equals. Close Window hides the window and keeps the pending
// operation; the close box ends it.
#include <QHash>

#include "core/calculator/arithmetic.h"
#include "platform/control_set.h"
#include "platform/tool_window.h"

class QLabel;
class QPushButton;

namespace orrimax::calculator {

class CalculatorDisplay;

class CalculatorWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit CalculatorWindow(QWidget* parent = nullptr);

    const Arithmetic& model() const { return model_; }
    // The control of that name ("maindisplay", "uppertext", "PushButton3"), or nullptr.
    QWidget* control(const QString& name) const { return controls_.find(name); }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void buildKeys();
    void operatorPressed(Operator op);
    void equalsPressed();
    void clearPressed();
    void keyPressed(const QString& caption);
    // Reads the display's text into the model, and writes the model back.
    void take();
    void refresh();

    Arithmetic model_;
    ControlSet controls_;
    CalculatorDisplay* display_ = nullptr;
    QLabel* expression_ = nullptr;
};

}  // namespace orrimax::calculator
