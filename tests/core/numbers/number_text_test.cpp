#include "core/numbers/number_text.h"
#include <gtest/gtest.h>

TEST(ParseNumber, LeadingNumber) {
    EXPECT_EQ(orrimax::parseNumber("12abc"), 12.0);
}
