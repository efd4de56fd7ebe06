// Every masked text reads back as the number it shows.
//
// For a fixed list of values under every mask the windows use, the text is
// checked against an independent reader (strtod in the C locale) and against
// the mask's rules: the shown decimal is the value rounded to the shown
// places, forced places are present, optional places carry no trailing zero,
// and only a negative nonzero shown value has a minus sign.
#include "core/numbers/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const double values[] = {
    0.0, -0.0, 0.5, -0.5, 1.0, -1.0, 2.0, 0.125, 0.375, 2.5, 2.675, 1.005, 12.345, 0.1, 0.02,
    1.5, 9.9995, 99.995, 0.0005, -0.0005, 0.004, -0.004, 1.0 / 3.0, -2.0 / 3.0, 3.14159265358979,
    29804.5, 1234567.891, 1e15, 123456789012345678.0, 1e20, -1e22, 1e100, DBL_MAX, -DBL_MAX,
    1e-5, -7.25e-9, 1e-300, 5e-324, 6.02214076e23, 6.674e-11, 1.49598e11, 299792458.0, 0.9999,
    9.80665, 1.4335e12, 4.8685e24, 0.0099999, -45.0, 57.29577951308232, 0.017453292519943,
};

const char* const masks[] = {
    "-#.00", "#.00", "-#.0##", "#.0##", "#.0###", "-#.0###", "0.000", "0.00", "-0.00", "#.000e",
    "-#.00e", "-##.00e", "-#.###e+", "#.####e+", "##.#e", "-0.0##", "0.0##", "#.##0", "#.###0",
    "#.##", "#.###", "##.#", "#", "0", "####", ".00", "-.00", "-#.0#", "-#.0", "#.000",
    "#.000000", "0.##", "0.0",
};

// Places the mask asks for after the point: all of them, and those up to the last '0'.
struct Decimals {
    int places = 0;
    int forced = 0;
};

Decimals maskDecimals(std::string_view mask) {
    Decimals d;
    const std::size_t point = mask.find('.');
    if (point == std::string_view::npos) return d;
    for (std::size_t i = point + 1; i < mask.size() && (mask[i] == '#' || mask[i] == '0'); ++i) {
        ++d.places;
        if (mask[i] == '0') d.forced = d.places;
    }
    return d;
}

void checkText(double value, std::string_view mask) {
    const std::string text = orrimax::formatMask(value, mask);
    SCOPED_TRACE("value " + orrimax::toText(value) + " mask \"" + std::string(mask) + "\" text \"" + text + "\"");
    ASSERT_FALSE(text.empty());

    // An independent reader takes the whole text as one number, and parseNumber agrees bit for bit.
    char* end = nullptr;
    const double reference = std::strtod(text.c_str(), &end);
    ASSERT_EQ(end, text.c_str() + text.size());
    const double shown = orrimax::parseNumber(text);
    if (std::isinf(reference)) {
        // Rounding the largest doubles up shows a decimal beyond the double
        // range ("1.80e+308"); it reads back as the largest double.
        EXPECT_EQ(shown, std::copysign(DBL_MAX, reference));
    } else {
        EXPECT_EQ(std::memcmp(&shown, &reference, sizeof shown), 0);
    }

    // Decimals: between the forced and all places, no trailing zero among the optional ones.
    const std::size_t e = text.find('e');
    const std::string_view mantissa = std::string_view(text).substr(0, e);
    const std::size_t point = mantissa.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    const Decimals wanted = maskDecimals(mask);
    EXPECT_GE(decimals, wanted.forced);
    EXPECT_LE(decimals, wanted.places);
    if (decimals > wanted.forced) {
        EXPECT_NE(mantissa.back(), '0');
    }
    EXPECT_EQ(e != std::string::npos, mask.find('e') != std::string_view::npos);

    // The shown decimal is the value rounded to its last shown place.
    const int power = e == std::string::npos ? 0 : std::atoi(text.c_str() + e + 1);
    const double halfUnit = 0.5 * std::pow(10.0, power - decimals);
    const double slack = std::fabs(std::nextafter(value, 0.0) - value) + std::fabs(std::nextafter(shown, 0.0) - shown);
    EXPECT_LE(std::fabs(shown - value), halfUnit + slack);

    // Sign only on a negative value that does not show as zero.
    EXPECT_EQ(text.front() == '-', value < 0 && shown != 0);

    // Formatting the shown number again gives the same text.
    EXPECT_EQ(orrimax::formatMask(shown, mask), text);

    // The magnitude is the same text without the sign.
    const std::string magnitude = orrimax::formatMagnitude(value, mask);
    EXPECT_EQ(magnitude, text.front() == '-' ? text.substr(1) : text);
}

TEST(MaskRoundTrip, EveryValueUnderEveryMaskReadsBackAsShown) {
    for (const char* mask : masks)
        for (double value : values) checkText(value, mask);
}

}  // namespace
