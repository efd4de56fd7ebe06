// The motion model where its large terms cancel: a body back near its start
// after a long run (vi·t ≈ −½·A·t²) and one nearly at rest after it
// (vi ≈ −A·t), against sums worked out in whole numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <string>

#include "core/motion/motion_table.h"
#include "core/numbers/number_text.h"

namespace orrimax::motion {
namespace {

__extension__ using Whole = __int128;

std::string shown(double exact) { return formatMask(static_cast<float>(exact), kValueMask); }

struct CancelCase {
    const char* name;
    Motion motion;
    const char* time;
    const char* position;  // nullptr: not checked
    const char* velocity;
};
void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

// Worked rows: −9.3e7 m/s for 3e7 s at 6.2 m/s² from −2.77 m ends at
// −2.690064 m (summed in double steps it read −2.77); 98765432.1 m/s² for
// 3e6 s against −296296296299999.6 m/s leaves 0.357119 m/s (it read .38).
const CancelCase kCancelCases[] = {
    {"backNearTheStart", {-2.77, -93000000.0, 6.2, 0}, "30000000", "-2.69", "93000000.00"},
    {"nearlyAtRest", {0, -296296296299999.6, 98765432.1, 0}, "3000000", nullptr, ".36"},
    {"defaults", {0, 30, -4, 10}, "2.5", "62.50", "20.00"},
};

class CancellingMotion : public ::testing::TestWithParam<CancelCase> {};

TEST_P(CancellingMotion, ChosenRow) {
    const CancelCase& c = GetParam();
    const MotionRow row = chosenRow(c.motion, c.time, false);
    if (c.position) {
        EXPECT_EQ(row.position, c.position);
    }
    EXPECT_EQ(row.velocity, c.velocity);
}

INSTANTIATE_TEST_SUITE_P(Rows, CancellingMotion, ::testing::ValuesIn(kCancelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Whole seconds t < 2^23, whole accelerations, xo in 1/1024 m and vi in
// 2^-22 m/s chosen so that vi·t and ½·A·t² (up to 2^54 m) cancel to within
// a few thousand metres: x·2^22 is a whole number, exact in 128 bits, and
// the position is that number rounded once.
TEST(MotionModel, PositionOfACancellingRunIsTheExactSum) {
    std::mt19937 rng(2207);
    std::uniform_int_distribution<long long> time(1LL << 21, (1LL << 23) - 1), accel(-500, 500), start(-(1LL << 20), 1LL << 20),
        rest(-2000, 2000);
    for (int i = 0; i < 3000; ++i) {
        const long long t = time(rng), k = start(rng), j = rest(rng);
        long long a = accel(rng);
        if (a == 0) a = 1;
        const long long viScaled = -a * t * (1LL << 21) + j;  // vi·2^22, below 2^53
        Motion m;
        m.xo = std::ldexp(static_cast<double>(k), -10);
        m.vi = std::ldexp(static_cast<double>(viScaled), -22);
        m.A = static_cast<double>(a);
        const Whole scaled = static_cast<Whole>(k) * 4096 + static_cast<Whole>(viScaled) * t +
                             static_cast<Whole>(a) * t * t * (static_cast<Whole>(1) << 21);  // x·2^22
        const double exact = std::ldexp(static_cast<double>(scaled), -22);
        const std::string what = "xo " + std::to_string(k) + "/1024 vi·2^22 " + std::to_string(viScaled) + " A " +
                                 std::to_string(a) + " t " + std::to_string(t);
        ASSERT_EQ(m.position(static_cast<double>(t)), exact) << what;
        EXPECT_EQ(chosenRow(m, std::to_string(t), false).position, shown(exact)) << what;
    }
}

// A of 2^32 to 2^33 m/s² in steps of 2^-20, so A·t (2^53 to 2^56 m/s) is
// no double; vi a whole number of 8 m/s next to −A·t: v·2^20 is a whole
// number, and the velocity is that number rounded once.
TEST(MotionModel, VelocityNearlyAtRestIsTheExactSum) {
    std::mt19937 rng(2208);
    std::uniform_int_distribution<long long> time(1LL << 20, (1LL << 23) - 1), mantissa(1LL << 52, (1LL << 53) - 1),
        off(-4, 4);
    for (int i = 0; i < 3000; ++i) {
        const long long t = time(rng), M = mantissa(rng);
        const Whole product = static_cast<Whole>(M) * t;  // A·t·2^20
        const Whole viWhole = -((product >> 23) << 3) + 8 * off(rng);
        Motion m;
        m.A = std::ldexp(static_cast<double>(M), -20);
        m.vi = static_cast<double>(viWhole);
        ASSERT_EQ(static_cast<Whole>(m.vi), viWhole);
        const Whole scaled = viWhole * (static_cast<Whole>(1) << 20) + product;  // v·2^20
        const double exact = std::ldexp(static_cast<double>(scaled), -20);
        const std::string what = "A·2^20 " + std::to_string(M) + " t " + std::to_string(t);
        ASSERT_EQ(m.velocity(static_cast<double>(t)), exact) << what;
        EXPECT_EQ(chosenRow(m, std::to_string(t), false).velocity, shown(exact)) << what;
    }
}

// No acceleration at an enormous time keeps the position finite, as an
// acceleration does nothing there.
TEST(MotionModel, NoAccelerationAtAHugeTime) {
    const Motion m{5, 0, 0, 0};
    EXPECT_EQ(m.position(1e200), 5);
    EXPECT_EQ(m.velocity(1e200), 0);
}

}  // namespace
}  // namespace orrimax::motion
