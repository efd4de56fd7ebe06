#pragma once
// The calculator's arithmetic: one operation pending at a time, immediate
// execution. The user types a number into the display, presses an operator,
// types a second number and presses Equals; an operator pressed while one is
// pending completes that one at once and its result becomes the first
// operand of the new operator.
//
// Everything travels as text, as the window shows it: the display, the
// expression line above it, the first operand `prev`, the pending operator's
// code `part` ("1" add, "2" subtract, "3" divide, "4" multiply) and the flag
// `decision` ("1" while an operation is pending). `armed` is 1 while Equals
// may complete the operation.
//
// Operands are read in double precision (the empty text reads as 0, the
// calculator's own texts of infinities and not-a-number read back as those
// values, and a divisor typed as "-0" divides as 0); results are written
// with the default number-to-text conversion of a double, except that a
// sum, difference or product of two decimal texts shows its exact decimal
// value wherever that is known and fits in the shown digits
// (core/calculator/decimal_result.h).
#include <array>
#include <string>
#include <string_view>

namespace orrimax::calculator {

enum class Operator { Add, Subtract, Multiply, Divide };

struct OperatorRow {
    Operator op;
    const char* code;     // kept in `part`
    const char* after;    // after an operand: " +"
    const char* between;  // between the operands after Equals: " + "
};
const std::array<OperatorRow, 4>& operatorRows();

// A number as the arithmetic reads it from text.
double readOperand(std::string_view text);

class Arithmetic {
public:
    std::string display;
    std::string expression = "0+0 =";
    std::string prev;
    std::string part;
    std::string decision = "0";
    int armed = 0;

    // An operator key (on screen or on the numeric keypad).
    void press(Operator op);
    // Equals: completes the pending operation while armed; otherwise nothing.
    void equals();
    // Clear Display, and the keypad's Clear key: empties the display, the
    // expression line and the first operand and drops the pending operation,
    // so that nothing left hidden acts on the next number.
    void clear();

    bool pending() const { return decision == "1"; }

private:
    void chain(const OperatorRow& pressed);
    void complete();
};

}  // namespace orrimax::calculator
