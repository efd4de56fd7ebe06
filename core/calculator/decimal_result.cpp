#include "core/calculator/decimal_result.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/numbers/decimal_places.h"
#include "core/numbers/number_text.h"

namespace orrimax::calculator {
namespace {

using Wide = unsigned __int128;
constexpr int kWideDigits = 38;  // 10^38 < 2^128
constexpr int kShownDigits = 15;

Wide power10(int n) {
    Wide p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

int digitCount(Wide v) {
    int n = 0;
    for (; v != 0; v /= 10) ++n;
    return n;
}

// ±units · 10^place.
struct Exact {
    Wide units = 0;
    int place = 0;
    bool negative = false;
};

// The decimal a text leads with, exactly; none for a text without one, one
// of more than 38 digits, or places beyond the limit.
std::optional<Exact> exactOf(std::string_view text) {
    const std::optional<int> place = lastPlace(text);
    if (!place || std::abs(*place) > kDecimalPlaceLimit) return std::nullopt;
    const std::string_view number = leadingNumber(text);
    Exact e;
    e.place = *place;
    e.negative = number.front() == '-';
    int digits = 0;
    for (char c : number) {
        if (c == 'e' || c == 'E') break;
        if (c < '0' || c > '9') continue;
        if (e.units != 0 || c != '0') ++digits;
        if (digits > kWideDigits) return std::nullopt;
        e.units = e.units * 10 + static_cast<unsigned>(c - '0');
    }
    return e;
}

// a ± b, for operands whose alignment fits.
std::optional<Exact> sum(const Exact& a, Exact b, bool subtract) {
    if (subtract) b.negative = !b.negative;
    const int place = std::min(a.place, b.place);
    const int shiftA = a.place - place, shiftB = b.place - place;
    // One digit kept free for the carry.
    if (digitCount(a.units) + shiftA > kWideDigits - 1 || digitCount(b.units) + shiftB > kWideDigits - 1)
        return std::nullopt;
    const Wide x = a.units * power10(shiftA), y = b.units * power10(shiftB);
    Exact r;
    r.place = place;
    if (a.negative == b.negative) {
        r.units = x + y;
        r.negative = a.negative;
    } else {
        r.units = x >= y ? x - y : y - x;
        r.negative = x >= y ? a.negative : b.negative;
    }
    return r;
}

std::optional<Exact> product(const Exact& a, const Exact& b) {
    if (digitCount(a.units) + digitCount(b.units) > kWideDigits) return std::nullopt;
    return Exact{a.units * b.units, a.place + b.place, a.negative != b.negative};
}

// a ÷ b to at least `digits` + 2 digits; `inexact` tells whether a remainder was left.
std::optional<Exact> quotient(const Exact& a, const Exact& b, int digits, bool& inexact) {
    if (b.units == 0) return std::nullopt;
    const int shift = std::max(0, digits + 2 + digitCount(b.units) - digitCount(a.units));
    if (digitCount(a.units) + shift > kWideDigits) return std::nullopt;
    const Wide n = a.units * power10(shift);
    inexact = n % b.units != 0;
    return Exact{n / b.units, a.place - b.place - shift, a.negative != b.negative};
}

// The digits a result shows: 15, or every digit of a whole number from 10^15
// to 2^53, which the display writes out in full.
int shownDigits(const Exact& e) {
    const int whole = digitCount(e.units) + e.place;
    if (whole != kShownDigits + 1) return kShownDigits;
    const Wide integer = e.place >= 0 ? e.units * power10(e.place) : e.units / power10(-e.place);
    return integer < (Wide(1) << 53) ? whole : kShownDigits;
}

// e rounded, halves to even, to at most `digits` significant digits; a
// remainder left below e (`inexact`) counts as more than nothing.
Exact rounded(Exact e, int digits, bool inexact) {
    const int drop = digitCount(e.units) - digits;
    if (drop <= 0) return e;
    const Wide unit = power10(drop);
    const Wide rest = e.units % unit, half = unit / 2;
    e.units /= unit;
    if (rest > half || (rest == half && (inexact || e.units % 2 == 1))) ++e.units;
    e.place += drop;
    return e;
}

}  // namespace

std::string resultText(Operator op, Operand first, Operand second, double result) {
    const std::string plain = toText(result);
    if (!std::isfinite(result) || result == 0) return plain;
    const std::optional<Exact> a = exactOf(first.text);
    const std::optional<Exact> b = exactOf(second.text);
    if (!a || !b) return plain;

    bool inexact = false;
    std::optional<Exact> exact;
    switch (op) {
        case Operator::Add: exact = sum(*a, *b, false); break;
        case Operator::Subtract: exact = sum(*a, *b, true); break;
        case Operator::Multiply: exact = product(*a, *b); break;
        case Operator::Divide: exact = quotient(*a, *b, kShownDigits + 1, inexact); break;
    }
    if (!exact || exact->units == 0) return plain;
    const Exact shown = rounded(*exact, shownDigits(*exact), inexact);
    if (std::abs(shown.place) > kDecimalPlaceLimit) return plain;
    const auto units = static_cast<std::uint64_t>(shown.units);  // at most 16 digits
    return toText(parseNumber((shown.negative ? "-" : "") + std::to_string(units) + "e" + std::to_string(shown.place)));
}

}  // namespace orrimax::calculator
