// Damped motion: the read-out's reference case, velocity and acceleration as
// the derivatives of the position, and the motion the fields describe.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "core/oscillations/damped_motion.h"

using namespace orrimax::oscillations;

namespace {

const auto caseName = [](const auto& info) {
    std::string s = info.param.name;
    for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return s;
};

TEST(DampedMotion, ReferenceCaseAtTimeZero) {
    const DampedMotion d{5, 2, 10, 0, 2};
    EXPECT_DOUBLE_EQ(d.position(0), 10);
    EXPECT_DOUBLE_EQ(d.velocity(0), -2);
    EXPECT_NEAR(d.acceleration(0), -39.6, 1e-12);
}

TEST(DampedMotion, UndampedIsTheHarmonicMotion) {
    const DampedMotion d{3, 0, 4, 0.3, 1.7};
    for (double t : {0.0, 0.4, 2.5, 9.0}) {
        const double th = 1.7 * t + 0.3;
        EXPECT_NEAR(d.position(t), 4 * std::cos(th), 1e-12);
        EXPECT_NEAR(d.velocity(t), -1.7 * 4 * std::sin(th), 1e-12);
        EXPECT_NEAR(d.acceleration(t), -1.7 * 1.7 * 4 * std::cos(th), 1e-12);
    }
}

struct MotionCase {
    const char* name;
    DampedMotion motion;
};

const MotionCase kMotions[] = {
    {"reference", {5, 2, 10, 0, 2}},
    {"light damping with phase", {2, 0.3, 1.5, 0.7, 3.1}},
    {"heavy damping", {0.5, 4, 2, -1.2, 1}},
    {"negative amplitude", {1, 1, -3, 0, 0.5}},
    {"no oscillation", {5, 2, 10, 0, 0}},
    {"fast", {1, 0.1, 0.2, 2, 25}},
};

class Derivatives : public ::testing::TestWithParam<MotionCase> {};

// v and a agree with central differences of x and of v.
TEST_P(Derivatives, VelocityAndAccelerationAreTheDerivatives) {
    const DampedMotion& d = GetParam().motion;
    const double h = 1e-5;
    for (double t : {0.0, 0.3, 1.0, 2.7, 6.0}) {
        const double dx = (d.position(t + h) - d.position(t - h)) / (2 * h);
        const double dv = (d.velocity(t + h) - d.velocity(t - h)) / (2 * h);
        const double scaleV = 1 + std::abs(d.velocity(t));
        const double scaleA = 1 + std::abs(d.acceleration(t));
        EXPECT_NEAR(d.velocity(t), dx, 1e-6 * scaleV) << "t = " << t;
        EXPECT_NEAR(d.acceleration(t), dv, 1e-5 * scaleA) << "t = " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Oscillations, Derivatives, ::testing::ValuesIn(kMotions), caseName);

TEST(DampedMotion, FromFieldsAnEmptyMassIsOneKilogram) {
    OscillatorFields fields;
    fields.open();
    fields.edit(Field::Parameter2, "");
    EXPECT_EQ(motionFrom(fields).m, 1.0);
    fields.edit(Field::Parameter2, "0");
    EXPECT_EQ(motionFrom(fields).m, 0.0);
    fields.edit(Field::Parameter2, "abc");
    EXPECT_EQ(motionFrom(fields).m, 0.0);
    fields.edit(Field::Omega, "2");
    const DampedMotion d = motionFrom(fields);
    EXPECT_EQ(d.omega, 2.0);
    EXPECT_EQ(d.A, 10.0);
    EXPECT_EQ(d.b, 2.0);
    EXPECT_EQ(d.delta, 0.0);
}

TEST(DampedMotion, EmptyMassDecaysAsExpMinusT) {
    OscillatorFields fields;
    fields.open();
    fields.edit(Field::Parameter2, "");
    fields.edit(Field::Omega, "0");
    const DampedMotion d = motionFrom(fields);
    EXPECT_NEAR(d.position(1.5), 10 * std::exp(-1.5), 1e-12);
}

}  // namespace
