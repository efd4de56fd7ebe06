#pragma once
// Roots of a·x² + b·x + c = 0 from the three coefficient texts.
//
// Δ = b² − 4ac decides the case, its sign taken exactly from the coefficients
// as typed decimals (decimal_discriminant.h), so a typed perfect square such
// as x² + 1.4x + 0.49 has its double root; the roots are computed in double
// precision:
//     a = 0, b ≠ 0      one solution   x = −c / b
//     a = 0, b = 0      no solution (c ≠ 0) or every x (c = 0)
//     Δ > 0             two real roots, without cancellation:
//                         q = −(b + sign(b)·√Δ) / 2,  roots q/a and c/q,
//                       shown in the order (−b + √Δ)/2a, (−b − √Δ)/2a
//     Δ = 0             one double root x = −b / 2a
//     Δ < 0             complex pair   (−b ± m·i) / 2a,  m = √|Δ|, written as
//                       the fraction itself: " (-2.00 + 4.00i)/2.00";
//                       −b and 2a from 2^53 on formed from the typed decimals, exactly
// Δ is used as Δ / 4^k, b² and 4ac each brought near 1 by exact powers of
// two, and the roots are scaled back by powers of two at the end: for any
// coefficients in the double range the case is decided right and a root is
// an infinity or zero only where it lies beyond that range.
// Real roots are shown rounded to single precision (7 significant digits)
// by the default number text, unless that range cannot hold them; the complex
// parts use the mask "-#.00". Every solve sets the root status anew.
// The formula's terms are written with the coefficients filled in:
// "-b" as −b, "b² - 4ac" as "(b)² - 4(a)(c)", "2a" as "2(a)".
// Each text has a compact twin, the same text with its numbers in exponent
// form with two decimals (mask "-#.00e": " (-1.00e+15 + 1.73e+15i)/2.00e+15"),
// for a label too narrow for a large number's digits; a real root's text,
// already short, is its own twin.
#include <string>

namespace orrimax::quadratic {

// Root status, drawn as a badge.
enum class RootStatus {
    TwoRoots = 0,     // nothing drawn
    NoRealRoots = 1,  // the no-real-roots badge
    OneSolution = 2,  // the one-solution badge
    EveryX = 3,       // a = b = c = 0: nothing drawn
};

struct QuadraticSolution {
    std::string root1;   // first real root, the "+" complex root, the only root or the degenerate text
    std::string root2;   // second real root, the "−" complex root, or empty
    std::string bTerm;   // −b
    std::string squareTerm;
    std::string denominatorTerm;
    // The compact twins of the texts above.
    std::string root1Compact, root2Compact, bTermCompact, squareTermCompact, denominatorTermCompact;
    RootStatus status = RootStatus::TwoRoots;
};

// The texts shown for a = b = 0.
inline constexpr const char* kNoSolutionText = "No solution";
inline constexpr const char* kEveryXText = "Every x is a solution";

QuadraticSolution solveQuadratic(const std::string& a, const std::string& b, const std::string& c);

}  // namespace orrimax::quadratic
