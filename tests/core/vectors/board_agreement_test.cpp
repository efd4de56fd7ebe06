// The drawn chain, the list rows and the overall vector agree: over seeded
// random sets of vectors typed by components, typed by magnitude and
// direction, and dragged out with the pointer, against sums kept here in
// whole hundredths, and in the worked cases as named rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/vectors/board_picture.h"
#include "core/vectors/vector_board.h"
#include "tests/core/vectors/hundredths.h"

using namespace orrimax::vectors;
namespace draw = orrimax::draw;
using namespace orrimax::testing;

namespace {

constexpr int W = 670;
constexpr int H = 493;
constexpr double kCx = W / 2.0, kCy = H / 2.0;

double degreesOf(double x, double y) {
    const double a = std::atan2(y, x) * 180 / std::numbers::pi;
    return a < 0 ? a + 360 : a;
}

// Magnitude and angle cells against the components they belong to.
void expectPolarCells(const BoardRow& row, double x, double y, const std::string& where) {
    EXPECT_NEAR(std::stod(row[3]), std::hypot(x, y), 0.0051) << where;
    if (x == 0 && y == 0) {
        EXPECT_EQ(row[4], "") << where;
        return;
    }
    ASSERT_GE(row[4].size(), 2u) << where;
    const double shown = std::stod(row[4]);
    const double d = std::fabs(shown - degreesOf(x, y));
    EXPECT_LT(std::min(d, 360 - d), 0.0051) << where << ": " << row[4];
    EXPECT_EQ(row[4].substr(row[4].size() - 2), "\u00BA") << where;
}

struct Segment {
    double x1, y1, x2, y2;
};

// The stored vectors as drawn, in order: lines of the palette's colours.
std::vector<Segment> drawnVectors(const draw::Picture& p) {
    std::vector<Segment> out;
    for (const draw::Item& d : p.items())
        if (d.op == draw::Op::Line && d.penWidth == 3 && !(d.color == orrimax::Rgb{0, 0, 0}))
            out.push_back({d.from.x, d.from.y, d.to.x, d.to.y});
    return out;
}

Segment redLine(const draw::Picture& p) {
    for (const draw::Item& d : p.items())
        if (d.op == draw::Op::Line && d.color == kOverallRed) return {d.from.x, d.from.y, d.to.x, d.to.y};
    ADD_FAILURE() << "no overall vector drawn";
    return {};
}

std::string readoutText(const draw::Picture& p) {
    for (const draw::Text& t : p.texts())
        if (t.text.rfind("From Origin: X =", 0) == 0) return t.text;
    return {};
}

void expectPoint(double x, double y, double ex, double ey, const std::string& where) {
    EXPECT_NEAR(x, ex, 1e-3) << where;
    EXPECT_NEAR(y, ey, 1e-3) << where;
}

// ---- Typed vectors ---------------------------------------------------------

struct TypedSet {
    const char* name;
    std::vector<std::pair<const char*, const char*>> components;
    BoardRow overall;
};

class TypedWorkedCase : public ::testing::TestWithParam<TypedSet> {};

// Head to tail the typed chain ends where the overall row says, and the red
// arrow drawn for the Manual Input page goes there too.
TEST_P(TypedWorkedCase, ChainEndsAtTheOverallVector) {
    const TypedSet& c = GetParam();
    VectorBoard b;
    for (std::size_t r = 0; r < c.components.size(); ++r) {
        ASSERT_TRUE(b.addManualRow());
        b.setManualCell(static_cast<int>(r), 1, c.components[r].first, "1");
        b.setManualCell(static_cast<int>(r), 2, c.components[r].second, "1");
    }
    EXPECT_EQ(b.typed().overallRow(), c.overall);
    BoardOptions manualPage;
    manualPage.typedOverall = true;
    const draw::Picture pic = drawBoard(b, manualPage, W, H, "1");
    const std::vector<Segment> chain = drawnVectors(pic);
    ASSERT_EQ(chain.size(), c.components.size());
    const double ex = kCx + 25 * std::stod(c.overall[1]), ey = kCy - 25 * std::stod(c.overall[2]);
    expectPoint(chain.back().x2, chain.back().y2, ex, ey, "the chain's end");
    expectPoint(chain.front().x1, chain.front().y1, kCx, kCy, "the chain's start");
    for (std::size_t k = 1; k < chain.size(); ++k)
        expectPoint(chain[k].x1, chain[k].y1, chain[k - 1].x2, chain[k - 1].y2, "head to tail");
    const Segment red = redLine(pic);
    expectPoint(red.x2, red.y2, ex, ey, "the red arrow");
}

INSTANTIATE_TEST_SUITE_P(
    Issue, TypedWorkedCase,
    ::testing::Values(
        TypedSet{"three_four_then_six_eight", {{"3", "4"}, {"6", "8"}}, {"", "9.00", "12.00", "15.00", "53.13\u00BA"}},
        TypedSet{"right_right_up", {{"1", "0"}, {"1", "0"}, {"0", "2"}}, {"", "2.00", "2.00", "2.83", "45.00\u00BA"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypedWorkedCase, MagnitudeFiveAtThirtyEntersItsComponents) {
    VectorBoard b;
    b.setEntryMode(EntryMode::MagnitudeDirection);
    ASSERT_TRUE(b.addManualRow());
    EXPECT_TRUE(b.setManualCell(0, 3, "5", "1"));
    EXPECT_TRUE(b.setManualCell(0, 4, "30", "1"));
    EXPECT_EQ(b.typed().vectors()[0].row, (BoardRow{"", "4.33", "2.50", "5", "30"}));
    EXPECT_EQ(b.typed().overallRow(), (BoardRow{"", "4.33", "2.50", "5.00", "30.00\u00BA"}));
    EXPECT_FLOAT_EQ(b.head(1).x, 25 * 4.33f);
    EXPECT_FLOAT_EQ(b.head(1).y, -25 * 2.5f);
}

// Random sets, each row typed by components or by magnitude and direction,
// under either method and several unit lengths.
TEST(TypedAgreement, RowsChainAndOverallOverRandomSets) {
    std::mt19937 rng(4503);
    // At most two grid spacings a row, so twelve rows stay well within the picture's margin.
    std::uniform_int_distribution<long long> component(-140, 140), magnitude(0, 200);
    std::uniform_int_distribution<int> angle(-3600, 7200), coin(0, 1), size(1, 12);
    const char* const units[] = {"1", "2", "0.5"};
    for (int trial = 0; trial < 300; ++trial) {
        const std::string unit = units[trial % 3];
        const double u = std::stod(unit);
        VectorBoard b;
        const bool fromOrigin = trial % 4 == 3;
        b.setMethod(fromOrigin ? BoardMethod::FromOrigin : BoardMethod::HeadToTail);
        const int n = size(rng);
        long long sx = 0, sy = 0;
        std::vector<std::pair<long long, long long>> shown;
        for (int r = 0; r < n; ++r) {
            const std::string where = "trial " + std::to_string(trial) + " row " + std::to_string(r);
            ASSERT_TRUE(b.addManualRow());
            if (coin(rng)) {
                b.setEntryMode(EntryMode::Components);
                const long long x = std::llround(component(rng) * u), y = std::llround(component(rng) * u);
                ASSERT_TRUE(b.setManualCell(r, 1, centsText(x), unit));
                ASSERT_TRUE(b.setManualCell(r, 2, centsText(y), unit));
                expectPolarCells(b.typed().vectors()[static_cast<std::size_t>(r)].row, x / 100.0, y / 100.0, where);
            } else {
                b.setEntryMode(EntryMode::MagnitudeDirection);
                const double m = std::round(magnitude(rng) * u) / 100, a = angle(rng) / 10.0;
                ASSERT_TRUE(b.setManualCell(r, 3, centsText(std::llround(m * 100)), unit));
                ASSERT_TRUE(b.setManualCell(r, 4, std::to_string(a), unit));
                const BoardRow& row = b.typed().vectors()[static_cast<std::size_t>(r)].row;
                const double rad = a * std::numbers::pi / 180;
                EXPECT_NEAR(std::stod(row[1]), m * std::cos(rad), 0.0051) << where;
                EXPECT_NEAR(std::stod(row[2]), m * std::sin(rad), 0.0051) << where;
            }
            const BoardRow& row = b.typed().vectors()[static_cast<std::size_t>(r)].row;
            shown.emplace_back(cents(row[1]), cents(row[2]));
            sx += shown.back().first;
            sy += shown.back().second;
        }
        const std::string where = "trial " + std::to_string(trial);
        const BoardRow& overall = b.typed().overallRow();
        EXPECT_EQ(overall[1], centsText(sx)) << where;
        EXPECT_EQ(overall[2], centsText(sy)) << where;
        expectPolarCells(overall, sx / 100.0, sy / 100.0, where);

        BoardOptions manualPage;
        manualPage.typedOverall = true;
        const draw::Picture pic = drawBoard(b, manualPage, W, H, unit);
        const std::vector<Segment> drawn = drawnVectors(pic);
        ASSERT_EQ(drawn.size(), static_cast<std::size_t>(n)) << where;
        double hx = 0, hy = 0;  // pixels from the centre
        for (int r = 0; r < n; ++r) {
            const double stepX = 25 * static_cast<double>(shown[static_cast<std::size_t>(r)].first) / 100 / u;
            const double stepY = -25 * static_cast<double>(shown[static_cast<std::size_t>(r)].second) / 100 / u;
            const Segment& s = drawn[static_cast<std::size_t>(r)];
            if (fromOrigin) {
                expectPoint(s.x1, s.y1, kCx, kCy, where);
                expectPoint(s.x2, s.y2, kCx + stepX, kCy + stepY, where);
            } else {
                expectPoint(s.x1, s.y1, kCx + hx, kCy + hy, where);
                hx += stepX;
                hy += stepY;
                expectPoint(s.x2, s.y2, kCx + hx, kCy + hy, where);
            }
        }
        const Segment red = redLine(pic);
        expectPoint(red.x1, red.y1, kCx, kCy, where);
        expectPoint(red.x2, red.y2, kCx + 25 * (sx / 100.0) / u, kCy - 25 * (sy / 100.0) / u, where + ": red arrow");
    }
}

// ---- Dragged vectors -------------------------------------------------------

void drag(VectorBoard& b, std::pair<int, int> from, const std::vector<std::pair<int, int>>& through,
          std::pair<int, int> to, const std::string& unit) {
    b.pointerMoved(from.first, from.second, W, H, unit);
    ASSERT_TRUE(b.press(unit));
    for (auto [x, y] : through) b.pointerMoved(x, y, W, H, unit);
    b.pointerMoved(to.first, to.second, W, H, unit);
    b.release();
}

// Three vectors dragged head to tail: each has its row as drawn, and the
// overall row, the red arrow and the pointer's coordinates agree.
TEST(DraggedWorkedCase, ThreeVectorsHeadToTail) {
    VectorBoard b;
    const std::pair<int, int> heads[] = {{75, -100}, {162, -21}, {142, 81}};
    std::pair<int, int> tail{canvasX(0), canvasY(0)};
    for (auto [x, y] : heads) {
        const std::pair<int, int> head{canvasX(x), canvasY(y)};
        drag(b, tail, {{(tail.first + head.first) / 2, (tail.second + head.second) / 2}}, head, "1");
        tail = head;
    }
    ASSERT_EQ(b.mouseVectors().size(), 3u);
    EXPECT_EQ(b.mouseVectors()[0].row, (BoardRow{"1", "3.00", "4.00", "5.00", "53.13\u00BA"}));
    EXPECT_EQ(b.mouseVectors()[1].row, (BoardRow{"2", "3.48", "-3.16", "4.70", "317.76\u00BA"}));
    EXPECT_EQ(b.mouseVectors()[2].row, (BoardRow{"3", "-.80", "-4.08", "4.16", "258.91\u00BA"}));
    EXPECT_EQ(b.overallRow(), (BoardRow{"", "5.68", "-3.24", "6.54", "330.30\u00BA"}));
    const draw::Picture pic = drawBoard(b, BoardOptions{}, W, H, "1");
    EXPECT_EQ(readoutText(pic), "From Origin: X =5.68, -3.24");
    const Segment red = redLine(pic);
    expectPoint(red.x2, red.y2, kCx + 142, kCy + 81, "the red arrow");
    EXPECT_EQ(drawnVectors(pic).size(), 3u);
}

TEST(Dragged, HeadFollowsThePointerUntilRelease) {
    VectorBoard b;
    b.pointerMoved(canvasX(0), canvasY(0), W, H, "1");
    ASSERT_TRUE(b.press("1"));
    EXPECT_EQ(b.mouseVectors()[0].row, (BoardRow{"1", ".00", ".00", ".00", ""}));
    b.pointerMoved(canvasX(50), canvasY(-50), W, H, "1");
    EXPECT_EQ(b.mouseVectors()[0].row, (BoardRow{"1", "2.00", "2.00", "2.83", "45.00\u00BA"}));
    EXPECT_EQ(b.readout().dx, "\u2206X = 2.00") << "the read-out shows the vector being drawn";
    EXPECT_EQ(b.overallRow()[1], "2.00");
    b.release();
    b.pointerMoved(canvasX(100), canvasY(-50), W, H, "1");
    EXPECT_FLOAT_EQ(b.head(1).x, 50) << "released: the vector stays";
    EXPECT_EQ(b.readout().dx, "\u2206X = 2.00") << "the next vector is measured from its head";
    // Dragged beyond the canvas, the head stops at its edge.
    ASSERT_TRUE(b.press("1"));
    b.pointerMoved(-400, 900, W, H, "1");
    b.release();
    EXPECT_FLOAT_EQ(b.head(2).x, -335);
    EXPECT_FLOAT_EQ(b.head(2).y, 245);
}

TEST(Dragged, ResetEndsTheDrag) {
    VectorBoard b;
    ASSERT_TRUE(b.press("1"));
    b.reset();
    EXPECT_FALSE(b.dragging());
    b.pointerMoved(canvasX(20), canvasY(20), W, H, "1");
    EXPECT_EQ(b.mouseCount(), 0);
}

// Random drags and clicks head to tail, some wandering off the canvas: rows,
// chain, overall row, red arrow and pointer coordinates against hundredths
// counted here (one pixel is 4, 8 or 2 hundredths at unit lengths 1, 2, 0.5).
TEST(DraggedAgreement, RowsChainAndOverallOverRandomDrags) {
    std::mt19937 rng(4601);
    std::uniform_int_distribution<int> px(-60, W + 60), py(-60, H + 60), moves(0, 4), size(1, 10);
    const std::pair<const char*, int> units[] = {{"1", 4}, {"2", 8}, {"0.5", 2}};
    for (int trial = 0; trial < 300; ++trial) {
        const auto [unit, perPixel] = units[trial % 3];
        VectorBoard b;
        const int n = size(rng);
        int lastX = 0, lastY = 0;
        std::vector<BoardRow> expected;
        const std::string where = "trial " + std::to_string(trial);
        for (int k = 1; k <= n; ++k) {
            const std::pair<int, int> from{px(rng), py(rng)};
            std::vector<std::pair<int, int>> through;
            for (int i = moves(rng); i > 0; --i) through.emplace_back(px(rng), py(rng));
            // Now and then a click: released where it was pressed.
            const std::pair<int, int> to = k % 4 == 0 ? from : std::pair<int, int>{px(rng), py(rng)};
            drag(b, from, through, to, unit);
            const int hx = offsetX(to.first), hy = offsetY(to.second);
            const long long dx = static_cast<long long>(hx - lastX) * perPixel;
            const long long dy = static_cast<long long>(lastY - hy) * perPixel;
            const BoardRow& row = b.mouseVectors()[static_cast<std::size_t>(k - 1)].row;
            EXPECT_EQ(row[0], std::to_string(k)) << where;
            EXPECT_EQ(row[1], centsText(dx)) << where << " vector " << k;
            EXPECT_EQ(row[2], centsText(dy)) << where << " vector " << k;
            expectPolarCells(row, dx / 100.0, dy / 100.0, where);
            lastX = hx;
            lastY = hy;
        }
        ASSERT_EQ(b.mouseCount(), n) << where;
        // The rows add up to the last head, measured from the origin.
        const long long sx = static_cast<long long>(lastX) * perPixel, sy = -static_cast<long long>(lastY) * perPixel;
        EXPECT_EQ(b.overallRow()[1], centsText(sx)) << where;
        EXPECT_EQ(b.overallRow()[2], centsText(sy)) << where;
        expectPolarCells(b.overallRow(), sx / 100.0, sy / 100.0, where);

        const draw::Picture pic = drawBoard(b, BoardOptions{}, W, H, unit);
        const std::vector<Segment> drawn = drawnVectors(pic);
        ASSERT_EQ(drawn.size(), static_cast<std::size_t>(n)) << where;
        expectPoint(drawn.front().x1, drawn.front().y1, kCx, kCy, where);
        for (std::size_t k = 1; k < drawn.size(); ++k)
            expectPoint(drawn[k].x1, drawn[k].y1, drawn[k - 1].x2, drawn[k - 1].y2, where);
        expectPoint(drawn.back().x2, drawn.back().y2, kCx + lastX, kCy + lastY, where);
        const Segment red = redLine(pic);
        expectPoint(red.x2, red.y2, kCx + lastX, kCy + lastY, where + ": red arrow");
        EXPECT_EQ(readoutText(pic), "From Origin: X =" + centsText(sx) + ", " + centsText(sy)) << where;
    }
}

// ---- Closed loops ------------------------------------------------------------

// Vectors that lead back to the origin add up to the zero vector: the overall
// row shows no angle and the red arrow has no length. The rows' texts are
// added as the decimals they show; added as floats, this triangle's
// -5.12 + 6.28 - 1.16 and -2.16 + 9.48 - 7.32 left (3.6e-07, -4.8e-07),
// shown as ".00, .00, .00" with the angle "306.87º".
TEST(ClosedLoop, WorkedTriangleIsTheZeroVector) {
    VectorBoard b;
    for (auto [x, y] : {std::pair{-128, 54}, {29, -183}, {0, 0}}) {
        b.pointerMoved(canvasX(x), canvasY(y), W, H, "1");
        ASSERT_TRUE(b.press("1"));
        b.release();
    }
    ASSERT_EQ(b.mouseVectors()[0].row[1], "-5.12");
    ASSERT_EQ(b.mouseVectors()[1].row[1], "6.28");
    ASSERT_EQ(b.mouseVectors()[2].row[1], "-1.16");
    EXPECT_EQ(b.overallRow(), (BoardRow{"", ".00", ".00", ".00", ""}));
    EXPECT_EQ(b.overallX(), 0.0f);
    EXPECT_EQ(b.overallY(), 0.0f);
}

// Over seeded random loops, clicked with the pointer at unit lengths where a
// pixel is whole hundredths (so the rows cancel) and typed as components, the
// overall row is that of the zero vector; over random chains that end on the
// positive x axis its angle is 0, not 360.
TEST(ClosedLoop, RandomLoopsAddUpToTheZeroVector) {
    std::mt19937 rng(4711);
    std::uniform_int_distribution<int> ox(-300, 300), oy(-220, 220), size(2, 12);
    std::uniform_int_distribution<long long> hundredths(-99999, 99999);
    const char* const units[] = {"1", "2", "0.5"};
    const BoardRow zero{"", ".00", ".00", ".00", ""};
    for (int trial = 0; trial < 400; ++trial) {
        const std::string where = "trial " + std::to_string(trial);
        const std::string unit = units[trial % 3];
        const int n = size(rng);
        // With the pointer: n - 1 heads anywhere, the last at the origin.
        VectorBoard b;
        for (int k = 1; k <= n; ++k) {
            const bool last = k == n;
            b.pointerMoved(canvasX(last ? 0 : ox(rng)), canvasY(last ? 0 : oy(rng)), W, H, unit);
            ASSERT_TRUE(b.press(unit));
            b.release();
        }
        EXPECT_EQ(b.overallRow(), zero) << where;
        EXPECT_EQ(b.overallX(), 0.0f) << where;
        EXPECT_EQ(b.overallY(), 0.0f) << where;
        // Typed: n - 1 rows anywhere, the last one back to the start.
        long long sx = 0, sy = 0;
        for (int r = 0; r < n; ++r) {
            const bool last = r == n - 1;
            const long long x = last ? -sx : hundredths(rng), y = last ? -sy : hundredths(rng);
            sx += x;
            sy += y;
            ASSERT_TRUE(b.addManualRow());
            ASSERT_TRUE(b.setManualCell(r, 1, centsText(x), unit));
            ASSERT_TRUE(b.setManualCell(r, 2, centsText(y), unit));
        }
        EXPECT_EQ(b.typed().overallRow(), zero) << where;
        // A chain that ends on the positive x axis points at 0º.
        VectorBoard axis;
        const int end = std::abs(ox(rng)) + 1;
        for (int k = 1; k <= n; ++k) {
            const bool last = k == n;
            axis.pointerMoved(canvasX(last ? end : ox(rng)), canvasY(last ? 0 : oy(rng)), W, H, unit);
            ASSERT_TRUE(axis.press(unit));
            axis.release();
        }
        EXPECT_EQ(axis.overallRow()[2], ".00") << where;
        EXPECT_EQ(axis.overallRow()[4], ".00\u00BA") << where;
    }
}

}  // namespace
