/*
 * Drives the calculator by simulated key presses and checks the expression line and the display it
 * leaves. One helper turns each key text into a call on an Arithmetic object, which carries the
 * first operand and the pending operator from key to key, so the order of keys decides the result.
 * A table of chains covers running results, empty operands, infinities and the sign of zero. The
 * last two tests look at the stored fields directly, after Clear, an operator and Equals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/calculator/arithmetic.h"
#include "core/calculator/functions.h"

namespace orrimax::calculator {
namespace {

// A sequence of key presses as text: numbers are typed into the display,
// "+", "-", "x", "/" are the operator keys, "=" is Equals, "C" Clear Display,
// and any other entry a function or constant key by its caption.
void run(Arithmetic& a, const std::vector<std::string>& keys) {
    // The object is not reset here, so a second call carries on where the first stopped. Whole
    // entries are compared: "-" alone is the Subtract key, while "-5" matches no operator and is
    // typed as a number.
    for (const std::string& k : keys) {
        if (k == "+") a.press(Operator::Add);
        else if (k == "-") a.press(Operator::Subtract);
        else if (k == "x") a.press(Operator::Multiply);
        else if (k == "/") a.press(Operator::Divide);
        else if (k == "=") a.equals();
        else if (k == "C") a.clear();
        else if (const FunctionKey* f = functionKey(k)) {
            // The function works on the display alone and leaves the pending operation in place:
            // 12 + 4 with the root key turns the 4 into 2, and Equals then gives 14.
            const KeyResult r = applyFunction(*f, a.display);
            a.expression = r.expression;
            a.display = r.display;
        } else if (const ConstantKey* c = constantKey(k)) {
            // A constant takes no input, so it replaces whatever was typed.
            const KeyResult r = applyConstant(*c);
            a.expression = r.expression;
            a.display = r.display;
        } else {
            // Text is appended, so "1" followed by "2" reads 12. A misspelt key caption also ends
            // up here, as typed text.
            a.display += k;
        }
    }
}

struct ChainCase {
    // Becomes part of the test's name, so GoogleTest needs it to be unique and made of letters and
    // digits.
    const char* name;
    std::vector<std::string> keys;
    const char* expression;
    const char* display;
};

class Chains : public ::testing::TestWithParam<ChainCase> {};

TEST_P(Chains, ExpressionAndDisplay) {
    const ChainCase& c = GetParam();
    Arithmetic a;
    run(a, c.keys);
    EXPECT_EQ(a.expression, c.expression);
    EXPECT_EQ(a.display, c.display);
}

// An operator pressed while another is pending works that one out first: 12 + 3 - moves 15 to the
// front as "15 -" and empties the display. An empty operand counts as zero but prints as nothing,
// so 12 x + gives "0 +", 12 / + gives "INF +", and 12 + = shows two spaces before the equals sign.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, Chains,
    ::testing::Values(
        ChainCase{"add", {"12", "+", "3", "="}, "12 + 3 =", "15"},
        ChainCase{"equalsTwice", {"12", "+", "3", "=", "="}, "12 + 3 =", "15"},
        ChainCase{"pendingAdd", {"12", "+"}, "12 +", ""},
        ChainCase{"operandAsTyped", {"007", "+", "1", "="}, "007 + 1 =", "8"},
        ChainCase{"chainShowsResult", {"12", "+", "3", "-"}, "15 -", ""},
        ChainCase{"chainCompletes", {"12", "+", "3", "-", "4", "="}, "15 - 4 =", "11"},
        ChainCase{"subtractThenAdd", {"12", "-", "3", "+"}, "9 +", ""},
        ChainCase{"multiplyThenDivide", {"12", "x", "3", "/"}, "36 /", ""},
        // The first result travels on as its fifteen-digit text.
        ChainCase{"divideSeven", {"1", "/", "3", "x", "3", "="}, "0.333333333333333 x 3 =", "0.999999999999999"},
        ChainCase{"pointOnePlusPointTwo", {"0.1", "+", "0.2", "="}, "0.1 + 0.2 =", "0.3"},
        ChainCase{"pointThreeMinusPointOne", {"0.3", "-", "0.1", "="}, "0.3 - 0.1 =", "0.2"},
        ChainCase{"chainedTenths", {"0.1", "+", "0.2", "+"}, "0.3 +", ""},
        ChainCase{"operatorAfterOperator", {"12", "+", "x"}, "12 x", ""},
        ChainCase{"timesEmpty", {"12", "x", "+"}, "0 +", ""},
        ChainCase{"divideEmptyChain", {"12", "/", "+"}, "INF +", ""},
        ChainCase{"equalsOnEmpty", {"12", "+", "="}, "12 +  =", "12"},
        ChainCase{"divideByZero", {"12", "/", "0", "="}, "12 / 0 =", "INF"},
        ChainCase{"negativeDivideByZero", {"0", "-", "12", "=", "/", "0", "="}, "-12 / 0 =", "-INF"},
        ChainCase{"zeroOverZero", {"0", "/", "="}, "0 /  =", "NaN"},
        // A divisor typed as zero with a minus sign is zero: the infinity
        // takes the sign of the dividend, as for 0.
        ChainCase{"divideByNegativeZero", {"12", "/", "-0", "="}, "12 / -0 =", "INF"},
        ChainCase{"negativeDivideByNegativeZero", {"-12", "/", "-0.0", "="}, "-12 / -0.0 =", "-INF"},
        ChainCase{"divideByNegativeZeroChained", {"12", "/", "-.0000", "+"}, "INF +", ""},
        ChainCase{"negativeZeroOverNegativeZero", {"-0", "/", "-0", "="}, "-0 / -0 =", "NaN"},
        ChainCase{"divideByATinyNegative", {"1", "/", "-1e-300", "="}, "1 / -1e-300 =", "-1e+300"},
        // A result of infinity travels on as infinity, not as 0.
        ChainCase{"infinityTravels", {"12", "/", "0", "=", "x", "3", "="}, "INF x 3 =", "INF"},
        ChainCase{"equalsBeforeOperator", {"5", "="}, "0+0 =", "5"},
        ChainCase{"emptyFirstOperand", {"+", "3", "="}, " + 3 =", "3"},
        ChainCase{"operatorAfterEquals", {"12", "+", "3", "=", "x"}, "15 x", ""},
        ChainCase{"negativeResult", {"3", "-", "12", "="}, "3 - 12 =", "-9"},
        ChainCase{"functionOnSecond", {"12", "+", "4", "\u00b2\u221a", "="}, "12 + 2 =", "14"},
        ChainCase{"constantOnSecond", {"2", "x", "g", "="}, "2 x 9.8 =", "19.6"},
        // A zero worked out from a negative operand is 0, with no sign.
        ChainCase{"zeroTimesNegative", {"0", "x", "-5", "="}, "0 x -5 =", "0"},
        ChainCase{"negativeTimesZero", {"-2.5", "x", "0", "="}, "-2.5 x 0 =", "0"},
        ChainCase{"zeroOverNegative", {"0", "/", "-3", "="}, "0 / -3 =", "0"},
        ChainCase{"negativeOverInfinity", {"-5", "/", "0", "1/x", "="}, "-5 / INF =", "0"},
        ChainCase{"negativeZerosAdded", {"-0", "+", "-0", "="}, "-0 + -0 =", "0"},
        ChainCase{"zeroProductChains", {"-2", "x", "0", "+"}, "0 +", ""},
        ChainCase{"zeroProductChainsOn", {"-2", "x", "0", "-", "3", "="}, "0 - 3 =", "-3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Arithmetic, ClearDropsThePendingOperation) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        const char* expression;
        const char* display;
    };
    const Case cases[] = {
        // Nothing left hidden acts on the next number: 5 − … starts afresh.
        {"clearThenOperator", {"12", "+", "C", "5", "-"}, "5 -", ""},
        {"clearThenChain", {"12", "-", "C", "5", "+", "1", "="}, "5 + 1 =", "6"},
        {"clearThenEquals", {"12", "+", "C", "7", "="}, "", "7"},
    };
    // In the last case Equals finds nothing pending after Clear, so 7 stays and the expression
    // remains empty, unlike the "0+0 =" expected from a fresh object in equalsBeforeOperator.
    for (const Case& c : cases) {
        Arithmetic a;
        run(a, c.keys);
        EXPECT_EQ(a.expression, c.expression) << c.name;
        EXPECT_EQ(a.display, c.display) << c.name;
    }
    // Stops right after Clear to see the fields themselves, which the cases above show only
    // through later results.
    Arithmetic a;
    run(a, {"12", "+", "C"});
    EXPECT_FALSE(a.pending());
    EXPECT_EQ(a.armed, 0);
    EXPECT_EQ(a.prev, "");
}

TEST(Arithmetic, StateAfterOperatorAndEquals) {
    Arithmetic a;
    run(a, {"12", "+"});
    EXPECT_EQ(a.prev, "12");
    // The pending operator is kept as text: "1" for add here, "3" for divide and "4" for multiply
    // further down.
    EXPECT_EQ(a.part, "1");
    EXPECT_TRUE(a.pending());
    EXPECT_EQ(a.armed, 1);
    run(a, {"3", "="});
    EXPECT_FALSE(a.pending());
    EXPECT_EQ(a.armed, 0);
    // Equals left 15 in the display, so the divide key takes it as its first operand and no number
    // has to be typed.
    run(a, {"/"});
    EXPECT_EQ(a.part, "3");
    // The display is empty at this point; the newer operator still replaces the older one in part.
    run(a, {"x"});
    EXPECT_EQ(a.part, "4");
}

}  // namespace
}  // namespace orrimax::calculator
