#include "core/quadratic/quadratic_solver.h"

#include <cmath>

#include "core/numbers/number_text.h"

namespace orrimax::quadratic {
namespace {

// Default texts; a zero shows as "0" whatever its sign bit.
std::string text(float v) { return toText(v == 0 ? 0.0f : v); }
std::string text(double v) { return toText(v == 0 ? 0.0 : v); }
std::string part(double v) { return formatMask(v, "-#.00"); }

}  // namespace

QuadraticSolution solveQuadratic(const std::string& aText, const std::string& bText, const std::string& cText) {
    const float a = parseNumberF(aText);
    const float b = parseNumberF(bText);
    const float c = parseNumberF(cText);
    const double delta = static_cast<double>(b * b) - (4.0 * static_cast<double>(a)) * static_cast<double>(c);
    const double d = static_cast<double>(static_cast<float>(delta));
    const double minusB = -static_cast<double>(b);
    const double twoA = 2.0 * static_cast<double>(a);

    QuadraticSolution s;
    if (a == 0 && b != 0) {
        s.root1 = text(static_cast<float>(-static_cast<double>(c) / static_cast<double>(b)));
        s.status = RootStatus::OneSolution;
    } else if (a == 0) {
        s.root1 = c != 0 ? kNoSolutionText : kEveryXText;
        s.status = c != 0 ? RootStatus::NoRealRoots : RootStatus::EveryX;
    } else if (d > 0) {
        const double root = std::sqrt(delta);
        s.root1 = text(static_cast<float>((minusB + root) / twoA));
        s.root2 = text(static_cast<float>((minusB - root) / twoA));
        s.status = RootStatus::TwoRoots;
    } else if (d == 0) {
        s.root1 = text(static_cast<float>(minusB / twoA));
        s.status = RootStatus::OneSolution;
    } else {
        // D < 0, or not a number when the coefficients overflow: no real root found.
        const double m = static_cast<double>(static_cast<float>(std::sqrt(std::fabs(delta))));
        const std::string head = " (" + part(static_cast<double>(-b)) + " ";
        const std::string tail = part(m) + "i)/" + part(twoA);
        s.root1 = head + "+ " + tail;
        s.root2 = head + "- " + tail;
        s.status = RootStatus::NoRealRoots;
    }
    s.bTerm = text(-1.0 * static_cast<double>(b));
    s.squareTerm = "(" + text(b) + ")\u00b2 - 4(" + text(a) + ")(" + text(c) + ")";
    s.denominatorTerm = "2(" + text(a) + ")";
    return s;
}

}  // namespace orrimax::quadratic
