// The vector board: pointer read-outs on the 670 x 493 grid, presses head to
// tail and from the origin, the overall vector from the listed texts, the
// 128-vector limit, typed vectors and their own overall vector, the two input
// paths kept apart, Delete on an empty board, the reset, a unit length of 0
// and the red overall vector.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "core/vectors/board_picture.h"
#include "core/vectors/vector_board.h"
#include "tests/core/vectors/hundredths.h"

using namespace orrimax::vectors;

namespace {

// Drives a VectorBoard through pointer moves, presses and typed rows, then compares the texts,
// heads and drawn picture that come out. A mouse vector is made by moving the pointer, which sets
// its offset from the canvas centre, then pressing and releasing; its head is where the next
// head-to-tail vector starts. Typed rows enter through setManualCell and share the count and the
// head numbering with the mouse vectors, but have their own chain and their own overall sum.
// drawBoard reads the same board and is given the unit length again as text.
constexpr int W = 670;
// The height is odd, so the centre lies at 246.5, between two pixel rows, and vertical offsets
// have to be truncated to whole pixels.
constexpr int H = 493;

void moveTo(VectorBoard& b, int x, int y, const std::string& unit = "1") { b.pointerMoved(x, y, W, H, unit); }

// A press and its release without a move between: a click.
bool click(VectorBoard& b, const std::string& unit) {
    // The result is kept before the release, because a press on a full board returns false and the
    // limit tests check that.
    const bool added = b.press(unit);
    b.release();
    return added;
}

// Adds a vector of the given units with the pointer, unit length 1, head to tail.
void pressAtUnits(VectorBoard& b, double ux, double uy) {
    // Offsets truncate toward zero from the centre row 246.5.
    const BoardHead last = b.nextStart();
    // A grid spacing is 25 pixels and canvas rows grow downward, so units upward are subtracted: 4
    // units up from the origin give 0 - 100 = -100.
    const int oy = static_cast<int>(last.y - uy * 25);
    // The row is chosen so that truncation gives back exactly oy. For oy = -100 it is 146, and 146
    // - 246.5 = -100.5 becomes -100; for oy = 5 it is 252, and 5.5 becomes 5.
    moveTo(b, static_cast<int>(335 + last.x + ux * 25), oy < 0 ? 246 + oy : 247 + oy);
    ASSERT_TRUE(click(b, "1"));
}

// One pointer position and the four read-out texts it must give, labels included.
struct ReadoutCase {
    const char* name;
    // Canvas pixels from the top left corner, not offsets from the centre.
    int x, y;
    const char* unit;
    const char* dx;
    const char* dy;
    const char* magnitude;
    const char* angle;
};

class PointerReadouts : public ::testing::TestWithParam<ReadoutCase> {};

// No vector exists yet, so the read-outs are measured from the origin even though the method is
// left at its default.
TEST_P(PointerReadouts, FromTheOrigin) {
    const ReadoutCase& c = GetParam();
    VectorBoard b;
    moveTo(b, c.x, c.y, c.unit);
    EXPECT_EQ(b.readout().dx, c.dx);
    EXPECT_EQ(b.readout().dy, c.dy);
    EXPECT_EQ(b.readout().magnitude, c.magnitude);
    EXPECT_EQ(b.readout().angle, c.angle);
}

// Column 385 is 50 pixels right of 335, two spacings, so 2.00 at unit length 1 and 4.00 at unit
// length 2. Rows 196 and 297 are 50.5 above and below the centre and truncate to 50. Angles run
// counterclockwise from east through 360, and a zero length leaves the angle text empty after its
// label.
INSTANTIATE_TEST_SUITE_P(
    Table, PointerReadouts,
    ::testing::Values(
        ReadoutCase{"north_east", 385, 196, "1", "\u2206X = 2.00", "\u2206Y = 2.00", "Magnitude = 2.83",
                    "Angle = 45.00\u00BA"},
        ReadoutCase{"north_west", 285, 196, "1", "\u2206X = -2.00", "\u2206Y = 2.00", "Magnitude = 2.83",
                    "Angle = 135.00\u00BA"},
        ReadoutCase{"south_west", 285, 297, "1", "\u2206X = -2.00", "\u2206Y = -2.00", "Magnitude = 2.83",
                    "Angle = 225.00\u00BA"},
        ReadoutCase{"south_east", 385, 297, "1", "\u2206X = 2.00", "\u2206Y = -2.00", "Magnitude = 2.83",
                    "Angle = 315.00\u00BA"},
        ReadoutCase{"unit_two", 385, 196, "2", "\u2206X = 4.00", "\u2206Y = 4.00", "Magnitude = 5.66",
                    "Angle = 45.00\u00BA"},
        ReadoutCase{"on_the_x_axis", 385, 247, "1", "\u2206X = 2.00", "\u2206Y = .00", "Magnitude = 2.00",
                    "Angle = .00\u00BA"},
        ReadoutCase{"at_the_origin", 335, 247, "1", "\u2206X = .00", "\u2206Y = .00", "Magnitude = .00", "Angle = "},
        ReadoutCase{"unit_far", 385, 247, "1e30", "\u2206X = 2000000200000000000000000000000.00",
                    "\u2206Y = .00", "Magnitude = 2000000200000000000000000000000.00",
                    "Angle = .00\u00BA"},
        ReadoutCase{"unit_zero", 385, 196, "0", "\u2206X = .00", "\u2206Y = .00", "Magnitude = .00", "Angle = "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PointerOffsets, TruncatedTowardZero) {
    VectorBoard b;
    // The offsets before truncation are -0.5, 0.5, -1.5 and 1.5, so rows 246 and 247 both count as
    // the centre. Rounding down instead would turn 246 into -1.
    const std::pair<int, int> rows[] = {{246, 0}, {247, 0}, {245, -1}, {248, 1}};
    for (auto [y, expected] : rows) {
        moveTo(b, 335, y);
        EXPECT_EQ(b.pointerY(), expected) << "canvas row " << y;
    }
}

TEST(Press, HeadToTailFromTheLastHead) {
    VectorBoard b;
    moveTo(b, 385, 196);
    ASSERT_TRUE(click(b, "1"));
    // A row holds the vector's number, its two components, its magnitude and its angle, without
    // the labels that the read-outs carry.
    EXPECT_EQ(b.mouseVectors()[0].row, (BoardRow{"1", "2.00", "2.00", "2.83", "45.00\u00BA"}));
    moveTo(b, 435, 146);
    // The pointer is now 100 pixels right of the origin, but the last head is at 50, so the
    // difference is 50 pixels or 2.00.
    EXPECT_EQ(b.readout().dx, "\u2206X = 2.00");
    b.setMethod(BoardMethod::FromOrigin);
    // The pointer goes to the same pixel again after the change of method, and the read-out then
    // covers all 100 pixels from the origin.
    moveTo(b, 435, 146);
    EXPECT_EQ(b.readout().dx, "\u2206X = 4.00");
}

// The same two clicks under both methods: head to tail, the second vector starts where the pointer
// already is and has no length; from the origin it repeats the first.
TEST(Press, SecondPressWithoutMoving) {
    VectorBoard head;
    moveTo(head, 385, 196);
    ASSERT_TRUE(click(head, "1"));
    ASSERT_TRUE(click(head, "1"));
    EXPECT_EQ(head.mouseVectors()[1].row, (BoardRow{"2", ".00", ".00", ".00", ""})) << "zero length: no angle, no NaN";

    VectorBoard origin;
    origin.setMethod(BoardMethod::FromOrigin);
    moveTo(origin, 385, 196);
    ASSERT_TRUE(click(origin, "1"));
    ASSERT_TRUE(click(origin, "1"));
    EXPECT_EQ(origin.mouseVectors()[1].row, (BoardRow{"2", "2.00", "2.00", "2.83", "45.00\u00BA"}));
}

// Vectors to press in order, and the overall row they must add up to.
struct OverallCase {
    const char* name;
    // Components in units with y upward, each pair relative to the head before it.
    std::vector<std::pair<double, double>> vectors;
    // The first text is empty because the overall row carries no vector number.
    BoardRow overall;
};

class Overall : public ::testing::TestWithParam<OverallCase> {};

TEST_P(Overall, FromTheListedRows) {
    const OverallCase& c = GetParam();
    VectorBoard b;
    // Each call reads nextStart() afresh, so with (3, 4) and (-1, -1) the second click lands at
    // (2, 3) units from the origin.
    for (auto [x, y] : c.vectors) pressAtUnits(b, x, y);
    EXPECT_EQ(b.overallRow(), c.overall);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Overall,
    ::testing::Values(OverallCase{"three_four", {{3, 4}}, {"", "3.00", "4.00", "5.00", "53.13\u00BA"}},
                      OverallCase{"minus_three_four", {{-3, 4}}, {"", "-3.00", "4.00", "5.00", "126.87\u00BA"}},
                      OverallCase{"minus_both", {{-3, -4}}, {"", "-3.00", "-4.00", "5.00", "233.13\u00BA"}},
                      OverallCase{"three_minus_four", {{3, -4}}, {"", "3.00", "-4.00", "5.00", "306.87\u00BA"}},
                      OverallCase{"two_vectors", {{3, 4}, {-1, -1}}, {"", "2.00", "3.00", "3.61", "56.31\u00BA"}},
                      OverallCase{"on_the_y_axis", {{3, 4}, {-3, 1}}, {"", ".00", "5.00", "5.00", "90.00\u00BA"}},
                      OverallCase{"back_home", {{3, 4}, {-3, -4}}, {"", ".00", ".00", ".00", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Overall, SumsTheTextsAsShown) {
    VectorBoard b;
    // 1/3 of a unit per grid spacing: each row shows .33.
    for (int i = 0; i < 3; ++i) {
        // Each click lands one spacing to the right of the last, so head to tail all three vectors
        // are the same.
        moveTo(b, 335 + 25 * (i + 1), 247);
        ASSERT_TRUE(click(b, "0.3333"));
    }
    EXPECT_EQ(b.mouseVectors()[2].row[1], ".33");
    // Three times the shown .33 is .99; adding the unrounded .3333 would give .9999 and show 1.00.
    EXPECT_EQ(b.overallRow()[1], ".99");
}

TEST(Limit, The129thVectorIsRefused) {
    VectorBoard b;
    moveTo(b, 340, 240);
    // The pointer stays put, so the vectors after the first have zero length, yet each still takes
    // a place in the count.
    for (int i = 0; i < VectorBoard::kMaxVectors; ++i) ASSERT_TRUE(click(b, "1")) << "press " << i + 1;
    EXPECT_EQ(b.count(), 128);
    EXPECT_FALSE(click(b, "1"));
    EXPECT_EQ(b.count(), 128);
    EXPECT_EQ(b.mouseVectors().size(), 128u);
    // The limit covers mouse and typed vectors together, so a board filled by presses has no room
    // for a typed row.
    EXPECT_FALSE(b.addManualRow()) << "typed positions are held to the same limit";
    EXPECT_EQ(b.count(), 128);
    EXPECT_TRUE(b.typed().vectors().empty());
}

TEST(Limit, ManualPositionsStopAt128Too) {
    VectorBoard b;
    for (int i = 0; i < VectorBoard::kMaxVectors; ++i) ASSERT_TRUE(b.addManualRow());
    EXPECT_FALSE(b.addManualRow());
    // The reverse of the test above: typed rows alone fill the board and a press is refused.
    EXPECT_FALSE(click(b, "1"));
    EXPECT_EQ(b.count(), 128);
}

TEST(Delete, OnAnEmptyBoardDoesNothing) {
    VectorBoard b;
    EXPECT_FALSE(b.deleteManualRow());
    EXPECT_EQ(b.count(), 0);
    moveTo(b, 385, 196);
    ASSERT_TRUE(click(b, "1"));
    // The count is 1 here, but that vector came from the mouse, and deleteManualRow takes away
    // typed rows only.
    EXPECT_FALSE(b.deleteManualRow()) << "no typed position to delete";
    EXPECT_EQ(b.count(), 1);
    // Head 0 is the origin; the vectors' heads are numbered from 1.
    EXPECT_EQ(b.head(0).x, 0) << "the origin is never overwritten";
}

TEST(Delete, AfterResetTheCountStaysAtZero) {
    VectorBoard b;
    ASSERT_TRUE(b.addManualRow());
    b.reset();
    // The reset keeps typed rows, so there is still one to delete, and only this call brings the
    // count to 0.
    EXPECT_TRUE(b.deleteManualRow());
    EXPECT_EQ(b.count(), 0);
    EXPECT_TRUE(b.typed().vectors().empty());
}

TEST(Manual, TypedComponentsBecomeSteps) {
    VectorBoard b;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(b.addManualRow());
    // The row counts from 0 while heads count from 1, so row 0 sets head 1. Column 1 is X and
    // column 2 is Y; the last argument is the unit length the text is read with.
    b.setManualCell(0, 1, "3", "1");
    EXPECT_FLOAT_EQ(b.head(1).x, 75);
    EXPECT_FLOAT_EQ(b.head(2).x, 75) << "an empty row is a zero vector at the end of the chain";
    EXPECT_FLOAT_EQ(b.head(3).x, 75);
    // 4 at 2 units a spacing is two spacings, 50 pixels. The Y of -2 below is one spacing, 25
    // pixels down.
    b.setManualCell(0, 1, "4", "2");
    b.setManualCell(0, 2, "-2", "2");
    EXPECT_FLOAT_EQ(b.head(1).x, 50);
    EXPECT_FLOAT_EQ(b.head(1).y, 25) << "y upward in the list, downward on the board";
    // Text that is no number counts as 0 and leaves the row in place.
    b.setManualCell(1, 2, "abc", "2");
    EXPECT_FLOAT_EQ(b.typed().vectors()[1].step.y, 0);
    // A row outside the list is ignored: nothing is added and nothing is written.
    b.setManualCell(7, 1, "5", "1");  // no such row
    b.setManualCell(-1, 1, "5", "1");
    EXPECT_EQ(b.typed().vectors().size(), 3u);
}

TEST(Manual, UnitLengthZeroNeverDivides) {
    VectorBoard b;
    ASSERT_TRUE(b.addManualRow());
    // Turning 3 units into pixels divides by the unit length, so a length of 0 is handled apart
    // and gives a step of 0.
    b.setManualCell(0, 1, "3", "0");
    EXPECT_EQ(b.head(1).x, 0);
    b.setMethod(BoardMethod::FromOrigin);
    const orrimax::draw::Picture pic = drawBoard(b, BoardOptions{}, W, H, "0");
    // Each drawn item is checked, as one infinite or NaN coordinate would spoil the picture even
    // when the heads are right.
    for (const auto& d : pic.items()) {
        EXPECT_TRUE(std::isfinite(d.from.x) && std::isfinite(d.from.y) && std::isfinite(d.to.x) && std::isfinite(d.to.y) &&
                    std::isfinite(d.size.w) && std::isfinite(d.size.h));
    }
}

// The rows are ∆X and ∆Y: head to tail each starts at the head before it.
TEST(Manual, ComponentsChainHeadToTail) {
    VectorBoard b;
    ASSERT_TRUE(b.addManualRow());
    ASSERT_TRUE(b.addManualRow());
    b.setManualCell(0, 1, "1", "1");
    b.setManualCell(1, 1, "2", "1");
    EXPECT_FLOAT_EQ(b.start(2).x, 25);
    // The first head is at 25 and the second row adds 2 units, 50 pixels, giving 75. Changing the
    // method below moves start and head without the cells being typed again.
    EXPECT_FLOAT_EQ(b.head(2).x, 75);
    b.setMethod(BoardMethod::FromOrigin);
    EXPECT_FLOAT_EQ(b.start(2).x, 0);
    EXPECT_FLOAT_EQ(b.head(2).x, 50) << "from the origin a typed vector runs to its own components";
}

// The pixel head of a typed point (x, y) in units, at unit length 1.
BoardHead typedHead(float x, float y) { return {25 * x, -25 * y}; }

TEST(Paths, EachEditsOnlyItsOwnVectors) {
    VectorBoard b;
    moveTo(b, 385, 196);
    ASSERT_TRUE(click(b, "1"));
    moveTo(b, 435, 146);
    ASSERT_TRUE(click(b, "1"));
    ASSERT_TRUE(b.addManualRow());
    b.setManualCell(0, 1, "4", "1");
    b.setManualCell(0, 2, "4", "1");
    // Heads are numbered with the mouse vectors first, so the typed vector is number 3 here,
    // becomes 4 after the next press, and mouse vector 3 takes its old number.
    EXPECT_EQ(b.mouseCount(), 2);
    EXPECT_EQ(b.typedCount(), 1);
    EXPECT_FLOAT_EQ(b.head(1).x, 50);
    EXPECT_FLOAT_EQ(b.head(1).y, -50);
    EXPECT_FLOAT_EQ(b.head(3).x, typedHead(4, 4).x);
    EXPECT_FLOAT_EQ(b.head(3).y, typedHead(4, 4).y);
    EXPECT_FLOAT_EQ(b.start(3).x, 0) << "the typed chain starts at the origin";
    // A press after typing: the mouse chain goes on from its own last head.
    moveTo(b, 485, 146);
    // Pointer offset 150 less the mouse chain's last head at 100 is 50 pixels, or 2.00; the typed
    // point at 100, -100 plays no part.
    EXPECT_EQ(b.readout().dx, "\u2206X = 2.00");
    ASSERT_TRUE(click(b, "1"));
    EXPECT_EQ(b.mouseVectors()[2].row[1], "2.00");
    EXPECT_FLOAT_EQ(b.head(4).x, typedHead(4, 4).x) << "the typed vector keeps its point";
    EXPECT_FLOAT_EQ(b.start(4).x, 0);
    EXPECT_FLOAT_EQ(b.start(3).x, 100);
    // Deleting the typed row leaves the mouse vectors.
    EXPECT_TRUE(b.deleteManualRow());
    EXPECT_EQ(b.count(), 3);
    // With the typed row gone, number 3 is still the third mouse vector, its head at 485 - 335 =
    // 150.
    EXPECT_FLOAT_EQ(b.head(3).x, 150);
    EXPECT_FALSE(b.deleteManualRow()) << "no typed position left";
    EXPECT_EQ(b.count(), 3);
}

struct TypedOverallCase {
    const char* name;
    // X and Y as typed, so that text which is no number can be tried too.
    std::vector<std::pair<const char*, const char*>> rows;
    BoardRow overall;
};

class TypedOverall : public ::testing::TestWithParam<TypedOverallCase> {};

TEST_P(TypedOverall, SumsTheTypedRows) {
    const TypedOverallCase& t = GetParam();
    VectorBoard b;
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        ASSERT_TRUE(b.addManualRow());
        b.setManualCell(static_cast<int>(r), 1, t.rows[r].first, "1");
        b.setManualCell(static_cast<int>(r), 2, t.rows[r].second, "1");
    }
    EXPECT_EQ(b.typed().overallRow(), t.overall);
    // With no vector at all the row is wholly empty, unlike vectors that cancel, which give .00
    // texts.
    EXPECT_EQ(b.overallRow(), BoardRow{}) << "the mouse side has no vector";
}

// 3e38 fits in single precision but twice that does not, so such a sum reads INF. With only X
// infinite the direction is still known, due east, and the angle is .00.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedOverall,
    ::testing::Values(
        TypedOverallCase{"three_four", {{"3", "4"}}, {"", "3.00", "4.00", "5.00", "53.13\u00BA"}},
        TypedOverallCase{"two_vectors", {{"3", "4"}, {"-1", "-1"}}, {"", "2.00", "3.00", "3.61", "56.31\u00BA"}},
        TypedOverallCase{"second_quadrant", {{"-3", "4"}}, {"", "-3.00", "4.00", "5.00", "126.87\u00BA"}},
        TypedOverallCase{"third_quadrant", {{"-3", "-4"}}, {"", "-3.00", "-4.00", "5.00", "233.13\u00BA"}},
        TypedOverallCase{"cancelling", {{"3", "4"}, {"-3", "-4"}}, {"", ".00", ".00", ".00", ""}},
        TypedOverallCase{"not_a_number", {{"abc", "2"}}, {"", ".00", "2.00", "2.00", "90.00\u00BA"}},
        // Sums beyond the float range: no angle can be told.
        TypedOverallCase{"both_sums_overflow", {{"3e38", "3e38"}, {"3e38", "3e38"}}, {"", "INF", "INF", "INF", ""}},
        TypedOverallCase{"one_sum_overflows", {{"3e38", "1"}, {"3e38", "1"}}, {"", "INF", "2.00", "INF", ".00\u00BA"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypedOverall, DrawnFromTheOriginWhileItsPageIsInFront) {
    VectorBoard b;
    ASSERT_TRUE(b.addManualRow());
    b.setManualCell(0, 1, "2", "2");
    b.setManualCell(0, 2, "3", "2");  // (2, 3) at 2 units a gridline: (25, -37.5) pixels
    moveTo(b, 100, 100, "2");
    BoardOptions typed;
    typed.typedOverall = true;
    // Picks the first red line and leaves out the red dot drawn with it. Without such a line it
    // returns a default item.
    auto redLine = [](const orrimax::draw::Picture& p) {
        for (const auto& d : p.items())
            if (d.op == orrimax::draw::Op::Line && d.color == kOverallRed) return d;
        return orrimax::draw::Item{};
    };
    const auto line = redLine(drawBoard(b, typed, W, H, "2"));
    EXPECT_DOUBLE_EQ(line.from.x, W / 2.0);
    EXPECT_DOUBLE_EQ(line.from.y, H / 2.0);
    EXPECT_DOUBLE_EQ(line.to.x, W / 2.0 + 25);
    EXPECT_DOUBLE_EQ(line.to.y, H / 2.0 - 37.5);
    // With default options the arrow belongs to the mouse side. No vector is pressed, so it runs
    // to the pointer at 100 - 335 = -235 from the centre.
    const auto mouse = redLine(drawBoard(b, BoardOptions{}, W, H, "2"));
    EXPECT_DOUBLE_EQ(mouse.to.x, W / 2.0 + b.pointerX()) << "head to tail, the mouse side's runs to the pointer";
}

TEST(TypedOverall, EmptiedListGivesTheEmptyRow) {
    VectorBoard b;
    ASSERT_TRUE(b.addManualRow());
    b.setManualCell(0, 1, "3", "1");
    ASSERT_EQ(b.typed().overallRow()[1], "3.00");
    EXPECT_TRUE(b.deleteManualRow());
    // Removing the last typed row must clear the old 3.00 and leave empty texts, not zeros.
    EXPECT_EQ(b.typed().overallRow(), BoardRow{});
}

TEST(Reset, EmptiesTheMouseSideOnly) {
    VectorBoard b;
    pressAtUnits(b, 3, 4);
    ASSERT_TRUE(b.addManualRow());
    b.setManualCell(0, 1, "2", "1");
    b.reset();
    EXPECT_EQ(b.mouseCount(), 0);
    EXPECT_EQ(b.count(), 1) << "the typed vector stays with its row";
    // The typed vector was number 2 behind the mouse vector; with the mouse side emptied it is
    // number 1.
    EXPECT_FLOAT_EQ(b.head(1).x, 50);
    EXPECT_TRUE(b.mouseVectors().empty());
    EXPECT_EQ(b.overallRow(), BoardRow{});
    EXPECT_EQ(b.overallX(), 0);
    EXPECT_EQ(b.typed().vectors().size(), 1u);
    EXPECT_EQ(b.typed().overallRow()[1], "2.00");
    moveTo(b, 385, 196);
    // The old head at (3, 4) units must be forgotten: measured from it, the pointer at 50 pixels
    // would read -1.00.
    EXPECT_EQ(b.readout().dx, "\u2206X = 2.00") << "measured from the origin again";
}

TEST(Picture, PaletteAndReadout) {
    EXPECT_EQ(vectorColour(1), (orrimax::Rgb{38, 150, 127}));
    // Vector 9 takes the colour of vector 1, so the palette starts over after eight.
    EXPECT_EQ(vectorColour(9), (orrimax::Rgb{38, 150, 127}));
    EXPECT_EQ(vectorColour(8), (orrimax::Rgb{189, 137, 81}));
    VectorBoard b;
    // Row 171 is 75.5 above the centre and truncates to 75, which is 3.00 units up.
    moveTo(b, 385, 171);  // offset (50, -75)
    const orrimax::draw::Picture pic = drawBoard(b, BoardOptions{}, W, H, "1");
    ASSERT_FALSE(pic.texts().empty());
    bool found = false;
    for (const orrimax::draw::Text& t : pic.texts()) found = found || t.text == "From Origin: X =2.00, 3.00";
    EXPECT_TRUE(found);
    // At 2 units a spacing, -30 pixels are -2.40 and 40 pixels down are -3.20.
    moveTo(b, 305, 287, "2");  // offset (-30, 40)
    const orrimax::draw::Picture two = drawBoard(b, BoardOptions{}, W, H, "2");
    found = false;
    for (const orrimax::draw::Text& t : two.texts()) found = found || t.text == "From Origin: X =-2.40, -3.20";
    EXPECT_TRUE(found);
}

// A unit length at the top of the single-precision range: the pointer's
// coordinates are still numbers, 0 at the origin.
TEST(Picture, HugeUnitLengthReadsNumbers) {
    VectorBoard b;
    // 1e39 is above the largest float, about 3.4e38. Were it taken as infinity, the zero offset
    // times it would be NaN.
    moveTo(b, 335, 246, "1e39");  // the origin
    const orrimax::draw::Picture pic = drawBoard(b, BoardOptions{}, W, H, "1e39");
    bool found = false;
    for (const orrimax::draw::Text& t : pic.texts()) {
        EXPECT_EQ(t.text.find("NaN"), std::string::npos) << t.text;
        found = found || t.text == "From Origin: X =.00, .00";
    }
    EXPECT_TRUE(found);
}

// Past 2^53 the pointer's coordinates show the digits their doubles carry,
// then zeros, not the doubles' binary values.
TEST(Picture, FarCoordinatesShowTheirDoublesDigits) {
    struct Case {
        const char* unit;
        int x, y;
        const char* text;
    };
    // The pointer is two spacings right and three up in each case, so X is about twice the unit
    // length and Y about three times.
    const Case cases[] = {
        // The unit length is held in single precision: 1e22 is the float
        // 9999999778196308361216, so X is the double 1.9999999556392617e22,
        // whose binary value is 19999999556392616722432.
        {"1e22", 385, 171, "From Origin: X =19999999556392617000000.00, 29999999334588925000000.00"},
        // 2^70 units a spacing: X is 2^71, 2361183241434822606848 in binary.
        {"1180591620717411303424", 385, 171, "From Origin: X =2361183241434822600000.00, 3541774862152234000000.00"},
        // Below 2^53 the double's own digits, as before.
        {"1e15", 385, 171, "From Origin: X =1999999973982208.00, 2999999960973311.50"},
    };
    for (const Case& c : cases) {
        VectorBoard b;
        moveTo(b, c.x, c.y, c.unit);
        const orrimax::draw::Picture pic = drawBoard(b, BoardOptions{}, W, H, c.unit);
        // Stays empty if no text starts with the label, so a missing read-out fails the
        // comparison.
        std::string shown;
        for (const orrimax::draw::Text& t : pic.texts())
            if (t.text.rfind("From Origin", 0) == 0) shown = t.text;
        EXPECT_EQ(shown, c.text) << c.unit;
    }
}

TEST(Picture, OptionsAddTheirParts) {
    VectorBoard b;
    moveTo(b, 385, 196);
    ASSERT_TRUE(click(b, "1"));
    const orrimax::draw::Picture all = drawBoard(b, BoardOptions{}, W, H, "1");
    const orrimax::draw::Picture none = drawBoard(b, BoardOptions{false, false, false, false}, W, H, "1");
    // Only lines and shapes are counted here; the label and the vector's number are texts, held
    // apart from the items, and are checked below.
    EXPECT_EQ(all.items().size(), none.items().size() + 2 + 2 + 2)
        << "secondary axes, guidelines, the red line and its dot";
    auto hasText = [](const orrimax::draw::Picture& p, const std::string& s) {
        for (const orrimax::draw::Text& t : p.texts())
            if (t.text == s) return true;
        return false;
    };
    EXPECT_TRUE(hasText(all, "Overall Vector"));
    EXPECT_TRUE(hasText(all, "1"));
    EXPECT_FALSE(hasText(none, "Overall Vector"));
    EXPECT_FALSE(hasText(none, "1"));
}

// The red overall vector's end on the canvas; NaN without one.
std::pair<double, double> redEnd(const orrimax::draw::Picture& pic) {
    for (const orrimax::draw::Item& d : pic.items())
        if (d.op == orrimax::draw::Op::Line && d.color == orrimax::Rgb{255, 0, 0}) return {d.to.x, d.to.y};
    // NaN equals nothing, itself included, so a picture without the arrow fails both the exact and
    // the near comparisons.
    return {NAN, NAN};
}

// From the origin the red overall vector ends at the listed rows' sum plus
// the vector pending at the pointer. Right after a press or a drag the
// pointer rests on the new vector's head, which the rows already hold, so the
// arrow ends at their sum; once the pointer moves on it adds the pending
// vector. Seeded drags under both methods, against the rows' hundredths
// summed here; head to tail the arrow ends at the pointer, the chain's end.
TEST(OverallArrow, CountsTheNewVectorOnce) {
    using orrimax::testing::canvasX;
    using orrimax::testing::canvasY;
    using orrimax::testing::cents;
    {
        // One vector dragged from the origin to (3, 4) units.
        VectorBoard b;
        b.setMethod(BoardMethod::FromOrigin);
        moveTo(b, canvasX(0), canvasY(0));
        ASSERT_TRUE(b.press("1"));
        // The button is still down, so the new vector's head follows the pointer to (3, 4) units
        // until the release.
        moveTo(b, canvasX(75), canvasY(-100));
        b.release();
        ASSERT_EQ(b.overallRow()[1], "3.00");
        EXPECT_EQ(redEnd(drawBoard(b, BoardOptions{}, W, H, "1")), std::make_pair(335.0 + 75, 246.5 - 100))
            << "not (6, 8) units: the vector counted twice";
        moveTo(b, canvasX(50), canvasY(-50));  // a second vector pending at (2, 2)
        // The listed (75, -100) plus the pending (50, -50) gives (125, -150) from the centre.
        EXPECT_EQ(redEnd(drawBoard(b, BoardOptions{}, W, H, "1")), std::make_pair(335.0 + 125, 246.5 - 150));
    }
    // A fixed seed repeats the same drags on each run, and the message names the unit length and
    // the vector that failed.
    std::mt19937 rng(20261215);
    std::uniform_int_distribution<int> px(0, W - 1), py(0, H - 1), moves(0, 3);
    // Each unit length as the board reads it and as the number used for the expected values.
    const std::pair<const char*, double> units[] = {{"1", 1.0}, {"2", 2.0}, {"0.5", 0.5}, {"1.3", 1.3}};
    for (const BoardMethod method : {BoardMethod::FromOrigin, BoardMethod::HeadToTail}) {
        for (const auto& [unit, u] : units) {
            VectorBoard b;
            b.setMethod(method);
            // Thirty vectors on a fresh board stay well below the limit of 128, so each press must
            // succeed.
            for (int k = 0; k < 30; ++k) {
                moveTo(b, px(rng), py(rng), unit);
                ASSERT_TRUE(b.press(unit));
                for (int m = moves(rng); m > 0; --m) moveTo(b, px(rng), py(rng), unit);
                // One move always follows the press, so the vector ends away from where it was
                // pressed even when no extra moves were drawn.
                moveTo(b, px(rng), py(rng), unit);
                b.release();
                // Whole hundredths add up without rounding error, so the expected end rests on the
                // texts as shown.
                long long sx = 0, sy = 0;
                for (const MouseVector& v : b.mouseVectors()) {
                    sx += cents(v.row[1]);
                    sy += cents(v.row[2]);
                }
                const auto [ex, ey] = redEnd(drawBoard(b, BoardOptions{}, W, H, unit));
                if (method == BoardMethod::FromOrigin) {
                    // Hundredths to pixels: at unit length 2 a sum of 400 is 4.00 units, two
                    // spacings, so the end is at 335 + 50 = 385.
                    const double wx = 335 + 25.0 * static_cast<double>(sx) / (100 * u);
                    const double wy = 246.5 - 25.0 * static_cast<double>(sy) / (100 * u);
                    // The end is compared as a point only within one canvas width and height of
                    // the centre; sums from the origin can grow far beyond that.
                    if (std::abs(wx - 335) < W && std::abs(wy - 246.5) < H) {
                        EXPECT_NEAR(ex, wx, 1e-3) << unit << " vector " << k + 1;
                        EXPECT_NEAR(ey, wy, 1e-3) << unit << " vector " << k + 1;
                    } else {
                        // Far outside, the line is cut at the picture's margin: the same direction.
                        EXPECT_NEAR(std::atan2(ey - 246.5, ex - 335), std::atan2(wy - 246.5, wx - 335), 1e-6)
                            << unit << " vector " << k + 1;
                    }
                } else {
                    // The pointer's own truncated offset is used, so the match can be exact and
                    // needs no tolerance.
                    EXPECT_EQ(ex, 335 + b.pointerX());
                    EXPECT_EQ(ey, 246.5 + b.pointerY());
                }
            }
        }
    }
}

}  // namespace
