/*
 * Runs the calculator's pending operation over text fields. An operator key either stores the
 * display as first operand or, with an operation pending, has chain finish that one first; Equals
 * finishes it through complete and disarms. Both paths read the operands with readOperand, compute
 * with apply and let resultText write the answer, which can then serve as the next first operand.
 */
#include "core/calculator/arithmetic.h"

#include <cmath>
#include <limits>

#include "core/calculator/decimal_result.h"
#include "core/numbers/number_text.h"

namespace orrimax::calculator {
namespace {

const OperatorRow* rowOfCode(std::string_view code) {
    for (const OperatorRow& row : operatorRows())
        if (code == row.code) return &row;
    return nullptr;
}

double apply(Operator op, double first, double second) {
    switch (op) {
        case Operator::Add: return second + first;
        case Operator::Subtract: return first - second;
        // A divisor typed as zero with a minus sign ("-0") is zero: the
        // infinity takes the dividend's sign, as for 0, not the minus sign's.
        case Operator::Divide: return first / (second == 0 ? 0.0 : second);
        case Operator::Multiply: return first * second;
    }
    return 0;
}

}  // namespace

// press uses the row it finds without a check, so each Operator needs one here. The codes must
// differ, since part alone recalls the pending operation.
const std::array<OperatorRow, 4>& operatorRows() {
    static const std::array<OperatorRow, 4> rows{{
        {Operator::Add, "1", " +", " + "},
        {Operator::Subtract, "2", " -", " - "},
        {Operator::Divide, "3", " /", " / "},
        {Operator::Multiply, "4", " x", " x "},
    }};
    return rows;
}

double readOperand(std::string_view text) {
    // Results travel as text: a result of infinity or not-a-number must read
    // back as itself, not as 0.
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Texts are compared, not values, because not-a-number equals nothing, itself included.
    for (double v : {inf, -inf, std::numeric_limits<double>::quiet_NaN()})
        if (text == nonFiniteText(v)) return v;
    return parseNumber(text);
}

void Arithmetic::press(Operator op) {
    const OperatorRow* row = nullptr;
    for (const OperatorRow& r : operatorRows())
        if (r.op == op) row = &r;
    if (decision == "0") {
        expression = display + row->after;
        prev = display;
        display.clear();
    } else {
        // Must run before part is overwritten, as chain looks up the old operator there: 2 + 3 and
        // then x leaves prev "5", expression "5 x" and an empty display.
        chain(*row);
    }
    part = row->code;
    decision = "1";
    armed = 1;
}

void Arithmetic::chain(const OperatorRow& pressed) {
    const double second = readOperand(display);
    const double first = readOperand(prev);
    const OperatorRow* pendingRow = rowOfCode(part);
    if (!pendingRow) return;
    const std::string r =
        resultText(pendingRow->op, {prev, first}, {display, second}, apply(pendingRow->op, first, second));
    expression = r + pressed.after;
    display.clear();
    prev = r;
}

void Arithmetic::equals() {
    if (armed != 1) return;
    // Stays visible only if part matches no row; otherwise complete replaces it.
    expression = "=";
    decision = "0";
    complete();
    armed = 0;
}

void Arithmetic::complete() {
    const double second = readOperand(display);
    const double first = readOperand(prev);
    const OperatorRow* row = rowOfCode(part);
    if (!row) return;
    // Built while display still holds the second operand: 5 x 4 gives "5 x 4 =" here, and only
    // then does display become "20".
    expression = prev + row->between + display + " =";
    display = resultText(row->op, {prev, first}, {display, second}, apply(row->op, first, second));
}

void Arithmetic::clear() {
    armed = 0;
    expression.clear();
    display.clear();
    prev.clear();
    part.clear();
    decision = "0";
}

}  // namespace orrimax::calculator
