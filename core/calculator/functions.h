#pragma once
// The calculator's one-operand keys and constant keys. A function key reads
// the display leniently in double precision, rounds it to single precision
// (the operand x), computes its result and rounds that to single precision
// once; the squares and cubes multiply in single precision, rounding after
// each product. Angles are degrees: cos, sin and tan take x × 0.017453292519943
// radians, acos, asin and atan give 57.29577951308232 × their radians.
//
//   1/x   1 ÷ x                x²   x·x             x³   (x·x)·x
//   10ˣ   10^x                 ²√   √x              ³√   the real cube root
//   log   ln x ÷ ln 10         ln   ln x            eˣ   2.718281828459045^x
//
// The cube root of a negative number is negative (∛−8 = −2). Values outside
// a function's domain give infinities or not-a-number, shown as such.
// At whole multiples of 90° cos, sin and tan give their exact values (cos 90°
// = 0, sin 180° = 0, sin 270° = −1), and tan at an odd multiple of 90°, where
// it is undefined, gives not-a-number ("NaN").
//
// The constant keys hold single-precision values: k = 9e9, g = 9.8,
// G = 6.67e-11, and π and e, which show rounded to seven digits (3.141593,
// 2.718282).
//
// The memory row ("MC", "MR", "MS", "M+") acts exactly as "1/x", "x²", "x³"
// and "10ˣ": the calculator keeps no memory register.
//
// The operand is the display read leniently; the calculator's own texts of
// infinities and not-a-number read back as those values (1/x of "INF" is 0),
// and a display beyond the single-precision range gives an infinite operand.
// Trigonometric keys take whole quarter turns off exactly before converting
// to radians, so a large angle, and an angle next to a zero or a pole, keeps
// all its shown digits.
//
// A zero result shows "0" whatever its sign (∛ of -0, 1/x of -INF, the cube
// of -1e-20), while the operand in the expression shows as it was typed. A
// zero typed with a minus sign is zero (1/x of -0 is INF), while a negative
// number that rounds to -0 in single precision keeps its sign (1/x of -1e-46
// is -INF).
//
// Each key writes the expression line and then the display; the pending
// operation is left as it was.
#include <span>
#include <string>
#include <string_view>

namespace orrimax::calculator {

struct KeyResult {
    std::string expression;
    std::string display;
};

struct FunctionKey {
    const char* control;  // the key's name in the window
    const char* caption;
    float (*result)(float x);
    const char* before;   // expression text before the operand
    const char* after;    // and after it
};
std::span<const FunctionKey> functionKeys();

struct ConstantKey {
    const char* control;
    const char* caption;
    float value;
    const char* expression;
};
std::span<const ConstantKey> constantKeys();

KeyResult applyFunction(const FunctionKey& key, std::string_view display);
KeyResult applyConstant(const ConstantKey& key);

// The key of that caption, or nullptr.
const FunctionKey* functionKey(std::string_view caption);
const ConstantKey* constantKey(std::string_view caption);

}  // namespace orrimax::calculator
