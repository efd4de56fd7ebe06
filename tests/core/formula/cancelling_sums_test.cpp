// Equations that are sums of their fields (Conservation of Energy, Resistors
// in Series) or of products of them (the positions xi + vi·t + ½·a·t² of
// Kinematics and Projectiles) where large terms cancel beside small ones,
// against sums worked out in whole numbers.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "core/formula/catalogue.h"

namespace orrimax::formula {
namespace {

__extension__ using Whole = __int128;

// An equation Σ sign·field = 0 over its shown rows.
struct SumLaw {
    const char* name;
    int topic;
    int equation;
    int rows;
    std::array<int, 5> sign;
};

constexpr SumLaw kLaws[] = {
    {"conservation of energy", 4, 6, 4, {1, 1, -1, -1, 0}},  // Ui + Ki − Uf − Kf
    {"resistors in series", 9, 4, 5, {1, 1, 1, 1, -1}},     // R₁ + … + R₄ − Rt
};

// Large fields are whole numbers m·2^e up to 2^54, small ones k/1024, so
// every field is a float and every sum a whole number of 1/1024. One large
// value stands in two fields on opposite sides, so the unknown comes from
// the small ones alone: Ki = Kf = 1e15 J beside Ui = 1234.56 J gave
// Uf = 1234.5 J, and 20 Ω and 30 Ω in series with 1e17 Ω for 1e17 Ω in
// all gave R₁ = -48 Ω (-50).
TEST(CancellingSums, UnknownIsTheExactSumRoundedOnce) {
    std::mt19937 rng(1512);
    std::uniform_int_distribution<long long> mantissa(1, (1LL << 24) - 1), small(1, 1LL << 23);
    std::uniform_int_distribution<int> exponent(0, 30);
    for (const SumLaw& law : kLaws) {
        for (int i = 0; i < 3000; ++i) {
            std::uniform_int_distribution<int> pick(0, law.rows - 1);
            const int unknown = pick(rng);
            // Two other rows of opposite signs hold the same large value, so
            // their terms cancel (none where only rows of one sign are left).
            int a = pick(rng), b = -1;
            while (a == unknown) a = pick(rng);
            for (int tries = 0; tries < 50 && b < 0; ++tries) {
                const int r = pick(rng);
                if (r != unknown && law.sign[r] != law.sign[a]) b = r;
            }
            if (b < 0) a = -1;
            const long long large = mantissa(rng) << exponent(rng);
            std::array<Whole, 5> value{};  // in 1/1024
            std::array<std::string, 5> fields{};
            char text[64];
            for (int r = 0; r < law.rows; ++r) {
                if (r == unknown) continue;
                if (r == a || r == b) {
                    value[r] = static_cast<Whole>(large) * 1024;
                    std::snprintf(text, sizeof text, "%lld", large);
                } else {
                    const long long k = small(rng);
                    value[r] = k;
                    std::snprintf(text, sizeof text, "%.10f", static_cast<double>(k) / 1024.0);
                }
                fields[r] = text;
            }
            // sign[u]·x = −Σ others sign·value
            Whole rest = 0;
            for (int r = 0; r < law.rows; ++r)
                if (r != unknown) rest += law.sign[r] * value[r];
            const Whole exact = -law.sign[unknown] * rest;
            const long double want = static_cast<long double>(exact) / 1024.0L;
            const float got = equationAt(law.topic, law.equation)
                                  ->resultFor(unknown + 1, readFieldValues(fields));
            const long double halfStep =
                (std::nextafter(std::fabs(got), std::numeric_limits<float>::infinity()) -
                 std::fabs(got)) /
                2.0L;
            EXPECT_LE(std::fabs(got - want), halfStep * (1.0L + 1e-6L))
                << law.name << ", row " << unknown + 1 << " from " << fields[0] << " "
                << fields[1] << " " << fields[2] << " " << fields[3] << " " << fields[4] << ": "
                << got << " for " << static_cast<double>(want);
        }
    }
}

// A position equation: its rows of s, si, v, t and the acceleration, which
// the Projectiles row holds as g = −a.
struct PositionLaw {
    const char* name;
    int topic, equation;
    int s, si, v, a, t;  // 0-based rows
    bool gravity;
};

constexpr PositionLaw kPositions[] = {
    {"kinematics horizontal position", 0, 0, 4, 0, 1, 2, 3, false},
    {"kinematics vertical position", 0, 1, 4, 0, 1, 2, 3, false},
    {"projectiles vertical position", 1, 3, 4, 0, 1, 3, 2, true},
};

// t = mt·2^et and a = 2·ma·2^ea with mantissas below 2^12, v =
// −(ma·mt + d)·2^(ea+et), so v·t + ½·a·t² = −d·mt·2^(ea+2·et): for d = 0
// terms up to 2^84 cancel to nothing beside a start of k/1024. Every field is
// a float and every position a whole number of 1/1024. Solved for s and for
// si; before the exact sum, 1.3e11 m of cancelling terms left -7.84e-3 m for
// a start at -7.85e-3 m.
TEST(CancellingSums, PositionIsTheExactSumRoundedOnce) {
    std::mt19937 rng(4512);
    std::uniform_int_distribution<long long> mantissa(1, (1LL << 12) - 1), start(-(1LL << 23), 1LL << 23);
    std::uniform_int_distribution<int> exponent(0, 24), slip(-2, 2), coin(0, 1);
    for (const PositionLaw& law : kPositions) {
        for (int i = 0; i < 3000; ++i) {
            const long long mt = mantissa(rng), ma = (coin(rng) ? 1 : -1) * mantissa(rng);
            const int et = exponent(rng), ea = exponent(rng), d = slip(rng);
            const long long k = start(rng);
            const double t = std::ldexp(static_cast<double>(mt), et);
            const double a = std::ldexp(2.0 * static_cast<double>(ma), ea);
            const double v = -std::ldexp(static_cast<double>(ma * mt + d), ea + et);
            // v·t + ½·a·t² in 1/1024
            const Whole travel = -static_cast<Whole>(d) * mt * (static_cast<Whole>(1) << (ea + 2 * et + 10));
            const bool forStart = coin(rng) == 1;
            std::array<std::string, 5> fields{};
            char text[64];
            const auto put = [&](int row, double value) {
                std::snprintf(text, sizeof text, "%.17g", value);
                fields[static_cast<std::size_t>(row)] = text;
            };
            put(law.v, v);
            put(law.t, t);
            put(law.a, law.gravity ? -a : a);
            // The typed position is k/1024; the other one comes out.
            put(forStart ? law.s : law.si, static_cast<double>(k) / 1024.0);
            const Whole exact = forStart ? static_cast<Whole>(k) - travel : static_cast<Whole>(k) + travel;
            const long double want = static_cast<long double>(exact) / 1024.0L;
            const int unknown = (forStart ? law.si : law.s) + 1;
            const float got = equationAt(law.topic, law.equation)->resultFor(unknown, readFieldValues(fields));
            const long double halfStep =
                (std::nextafter(std::fabs(got), std::numeric_limits<float>::infinity()) - std::fabs(got)) / 2.0L;
            EXPECT_LE(std::fabs(got - want), halfStep * (1.0L + 1e-6L))
                << law.name << ", row " << unknown << " from " << fields[0] << " " << fields[1] << " "
                << fields[2] << " " << fields[3] << " " << fields[4] << ": " << got << " for "
                << static_cast<double>(want);
        }
    }
}

}  // namespace
}  // namespace orrimax::formula
