#include "core/quadratic/quadratic_solver.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/numbers/exact_decimal.h"
#include "core/numbers/number_text.h"
#include "core/quadratic/decimal_discriminant.h"

namespace orrimax::quadratic {
namespace {

std::string text(double v) { return computedText(v); }

// A whole number written out: its digits, then its zeros, then ".00".
std::string wholeText(const numbers::ExactDecimal& d) {
    return (d.negative() ? "-" : "") + numbers::decimalDigits(d.numerator()) +
           std::string(static_cast<std::size_t>(d.place()), '0') + ".00";
}

// A part of the complex fraction under "-#.00": from 2^53 on, the digits the
// double carries (an imaginary part of 2.345e22 read 23450000000000001572864.00).
std::string part(double v) { return formatMaskCarried(v, "-#.00"); }
std::string compact(double v) { return formatMask(v, "-#.00e"); }

// −b or 2a of the complex fraction: `factor` times the coefficient typed as
// `typed`. From 2^53 on a double written out in full shows its binary value
// (2 × 3.3e22 read 65999999999999995805696.00), so there the product is
// formed from the typed decimal, exactly: a whole number is written as its
// digits and then its zeros. A text that cannot be read exactly (more than
// 38 digits, places beyond 10^±290) keeps the double's text.
std::string coefficientPart(std::string_view typed, double coefficient, int factor) {
    const double v = factor * coefficient;
    if (std::isfinite(v) && std::fabs(v) >= 0x1p53) {
        const std::optional<numbers::ExactDecimal> decimal = numbers::ExactDecimal::read(typed);
        const std::optional<numbers::ExactDecimal> times = numbers::ExactDecimal::fraction(factor, 1);
        const std::optional<numbers::ExactDecimal> p = decimal && times ? product(*decimal, *times) : std::nullopt;
        if (p) {
            if (p->denominator() == 1 && p->place() >= 0) return wholeText(*p);
            if (std::optional<std::string> text = formatMask(*p, "-#.00")) return *text;
        }
    }
    return part(v);
}

// A root in single precision, where that only rounds its last digit; a root
// beyond the single-precision range, or too small for its full digits there,
// keeps its double value rather than showing an infinity or a zero.
std::string rootText(double x) {
    const auto f = static_cast<float>(x);
    if (f == 0 ? x == 0 : std::isnormal(f)) return computedText(f);
    return text(x);
}

// A finite non-zero value as f · 2^k with 0.5 ≤ |f| < 1.
struct Scaled {
    double f = 0;
    int k = 0;
};
Scaled split(double v) {
    Scaled s;
    s.f = std::frexp(v, &s.k);
    return s;
}

// The scale of the discriminant: Δ = d · 4^k with b² and 4ac both brought to
// at most about 1, so no coefficients within the double range overflow or
// underflow them where it would matter. d itself comes exact from the
// coefficients' decimals (decimal_discriminant.h).
struct Discriminant {
    double d = 0;   // Δ / 4^k, at most 2 in magnitude
    double bs = 0;  // b / 2^k
    int k = 0;
    int sign = 0;   // of Δ, exactly
};
Discriminant discriminant(double a, double b, double c) {
    const Scaled sa = split(a), sb = split(b), sc = split(c);
    // 4ac = 4·fa·fc · 2^(ka+kc) < 2^(ka+kc+2); b² < 2^(2kb).
    int twice = a != 0 && c != 0 ? sa.k + sc.k + 2 : INT_MIN / 2;
    if (b != 0) twice = std::max(twice, 2 * sb.k);
    Discriminant disc;
    disc.k = twice > 0 ? (twice + 1) / 2 : twice / 2;  // half of `twice`, rounded up
    disc.bs = b != 0 ? std::ldexp(sb.f, sb.k - disc.k) : 0.0;
    const ExactDiscriminant exact = decimalDiscriminant(a, b, c, disc.k);
    disc.d = exact.scaled;
    disc.sign = exact.sign;
    return disc;
}

}  // namespace

QuadraticSolution solveQuadratic(const std::string& aText, const std::string& bText, const std::string& cText) {
    const double a = parseNumber(aText);
    const double b = parseNumber(bText);
    const double c = parseNumber(cText);

    QuadraticSolution s;
    if (a == 0 && b != 0) {
        s.root1 = rootText(-c / b);
        s.status = RootStatus::OneSolution;
    } else if (a == 0) {
        s.root1 = c != 0 ? kNoSolutionText : kEveryXText;
        s.status = c != 0 ? RootStatus::NoRealRoots : RootStatus::EveryX;
    } else if (b == 0 && c == 0) {
        s.root1 = rootText(0.0);  // a·x² = 0
        s.status = RootStatus::OneSolution;
    } else {
        const Discriminant disc = discriminant(a, b, c);
        const Scaled sa = split(a);
        if (disc.sign > 0) {
            // q = −(b + sign(b)·√Δ)/2 takes the sign of −b, so −b and the root
            // never cancel; the roots are q/a and, from their product c/a, c/q.
            const double qs = -0.5 * (disc.bs + std::copysign(std::sqrt(disc.d), disc.bs));  // q / 2^k
            const double larger = std::ldexp(qs / sa.f, disc.k - sa.k);
            const Scaled sc = split(c);
            const double smaller = c != 0 ? std::ldexp(sc.f / qs, sc.k - disc.k) : 0.0;
            // The first root is the one with +√Δ, as in (−b ± √Δ) / 2a.
            const bool plusIsQ = std::signbit(disc.bs);
            s.root1 = rootText(plusIsQ ? larger : smaller);
            s.root2 = rootText(plusIsQ ? smaller : larger);
            s.status = RootStatus::TwoRoots;
        } else if (disc.sign == 0) {
            const Scaled sb = split(b);
            s.root1 = rootText(std::ldexp(-sb.f / (2.0 * sa.f), sb.k - sa.k));
            s.status = RootStatus::OneSolution;
        } else {
            // Δ < 0: the fraction (−b ± m·i) / 2a with the typed coefficients.
            const double m = std::ldexp(std::sqrt(-disc.d), disc.k);
            const std::string head = " (" + coefficientPart(bText, b, -1) + " ";
            const std::string tail = part(m) + "i)/" + coefficientPart(aText, a, 2);
            s.root1 = head + "+ " + tail;
            s.root2 = head + "- " + tail;
            const std::string compactHead = " (" + compact(-b) + " ";
            const std::string compactTail = compact(m) + "i)/" + compact(2.0 * a);
            s.root1Compact = compactHead + "+ " + compactTail;
            s.root2Compact = compactHead + "- " + compactTail;
            s.status = RootStatus::NoRealRoots;
        }
    }
    if (s.status != RootStatus::NoRealRoots) {
        s.root1Compact = s.root1;
        s.root2Compact = s.root2;
    }
    s.bTerm = text(-1.0 * b);
    s.squareTerm = "(" + text(b) + ")\u00b2 - 4(" + text(a) + ")(" + text(c) + ")";
    s.denominatorTerm = "2(" + text(a) + ")";
    s.bTermCompact = compact(-1.0 * b);
    s.squareTermCompact = "(" + compact(b) + ")\u00b2 - 4(" + compact(a) + ")(" + compact(c) + ")";
    s.denominatorTermCompact = "2(" + compact(a) + ")";
    return s;
}

}  // namespace orrimax::quadratic
