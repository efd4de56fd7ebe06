// The quadratic solver and its graph under any coefficients: hostile texts
// for the solver, hostile floats, zooms, tick indices and canvas sizes for
// the graph. The solver's promises: the status matches the texts it writes
// (two real roots, a complex pair, one solution, no solution or every x),
// no lowercase "nan" or "inf", real roots that read back as numbers, and
// for two real roots each root solving the equation as far as its shown
// digits allow. The graph's: finite shapes only, a bounded count of them.
#include <cmath>
#include <limits>
#include <string>

#include "core/numbers/number_text.h"
#include "core/quadratic/quadratic_graph.h"
#include "core/quadratic/quadratic_solver.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;
using orrimax::fuzz::spellsLibraryNonFinite;
namespace quad = orrimax::quadratic;

namespace {

constexpr double kNotable[] = {0,      -0.0,    1,     -1,    2,      -3,     5,     1e6,   -1e6,
                               -12345, 1e200,   1e-200, 1e-50, 1e154, -1e154, 1e-320, 5e-324, 1.7976931348623157e308,
                               -1.7976931348623157e308, 3.4e38, 1e39, 0.1,  -0.1,  4,     1e-45};

std::string coefficient(FuzzInput& in) { return in.typedNumber<double>(kNotable); }

float anyFloat(FuzzInput& in) {
    if (in.pick(2) == 0) return static_cast<float>(kNotable[in.pick(static_cast<int>(std::size(kNotable)))]);
    return static_cast<float>(in.real());
}

void checkSolution(const std::string& aText, const std::string& bText, const std::string& cText) {
    const quad::QuadraticSolution s = quad::solveQuadratic(aText, bText, cText);
    for (const std::string* t : {&s.root1, &s.root2, &s.bTerm, &s.squareTerm, &s.denominatorTerm})
        require(!spellsLibraryNonFinite(*t), "no lowercase nan or inf");
    require(s.bTerm.find("NaN") == std::string::npos, "-b is a number");
    const double a = orrimax::parseNumber(aText), b = orrimax::parseNumber(bText), c = orrimax::parseNumber(cText);
    switch (s.status) {
        case quad::RootStatus::TwoRoots: {
            require(a != 0 && !s.root1.empty() && !s.root2.empty(), "two real roots fill both labels");
            for (const std::string* r : {&s.root1, &s.root2}) {
                require(r->find("NaN") == std::string::npos && r->find('i') == std::string::npos, "a real root");
                // Within the double range, a shown root is the root rounded to
                // seven digits: a·x² + b·x + c changes sign within a few units
                // of its last digit (evaluated scaled, in long double).
                // Roots beyond the double range show as infinities, and roots among
                // its subnormal values carry fewer digits than shown: both left out.
                const long double x = orrimax::parseNumber(*r);
                if (!std::isfinite(static_cast<double>(x)) || std::fabs(x) < 1e-290L) continue;
                const long double scale = std::fmax(std::fabs(a), std::fmax(std::fabs(b), std::fabs(c)));
                const long double A = a / scale, B = b / scale, C = c / scale;
                const auto p = [&](long double t) { return (A * t + B) * t + C; };
                const long double lo = x * (1 - 4e-6L), hi = x * (1 + 4e-6L);
                const long double plo = p(lo), phi = p(hi), px = p(x);
                const long double size = std::fabs(A * x * x) + std::fabs(B * x) + std::fabs(C);
                require(plo * phi <= 0 || std::fabs(px) <= 1e-9L * size ||
                            !std::isfinite(static_cast<double>(plo)) || !std::isfinite(static_cast<double>(phi)),
                        "a shown root solves the equation to its digits");
            }
            break;
        }
        case quad::RootStatus::NoRealRoots:
            if (a != 0) {
                require(s.root1.find(" + ") != std::string::npos && s.root2.find(" - ") != std::string::npos,
                        "a complex pair shows both signs");
                require(s.root1.find("NaN") == std::string::npos, "the complex parts are numbers");
            } else {
                require(b == 0 && c != 0 && s.root1 == quad::kNoSolutionText, "no solution only for a = b = 0, c != 0");
            }
            break;
        case quad::RootStatus::OneSolution:
            require(s.root2.empty() && !s.root1.empty(), "one solution fills one label");
            require(s.root1.find("NaN") == std::string::npos, "the one solution is a number");
            break;
        case quad::RootStatus::EveryX:
            require(a == 0 && b == 0 && c == 0 && s.root1 == quad::kEveryXText, "every x only for 0 = 0");
            break;
    }
}

void checkGraph(FuzzInput& in) {
    quad::GraphInputs g;
    g.a = anyFloat(in);
    g.b = anyFloat(in);
    g.c = anyFloat(in);
    g.xZoom = in.pick(3) == 0 ? anyFloat(in) : static_cast<float>(1 + in.pick(100));
    g.yZoom = in.pick(3) == 0 ? anyFloat(in) : static_cast<float>(1 + in.pick(100));
    g.tickIndex = in.pick(3) == 0 ? static_cast<int>(in.byte()) - 128 : in.pick(5);
    if (in.pick(4) == 0) {
        g.width = in.pick(2) ? in.real() : in.pick(4000);
        g.height = in.pick(2) ? in.real() : in.pick(4000);
    }
    const orrimax::draw::Picture pic = quad::quadraticGraph(g);
    // Border, two axes, at most 133 ticks of four marks and one segment per sample.
    require(pic.items().size() <= 4 + 133 * 4 + 200000, "a bounded count of shapes");
    for (const orrimax::draw::Item& item : pic.items())
        require(std::isfinite(item.from.x) && std::isfinite(item.from.y) && std::isfinite(item.to.x) &&
                    std::isfinite(item.to.y) && std::isfinite(item.size.w) && std::isfinite(item.size.h),
                "the graph holds finite shapes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::string a = coefficient(in), b = coefficient(in), c = coefficient(in);
    checkSolution(a, b, c);
    checkGraph(in);
    return 0;
}
