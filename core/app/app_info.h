#pragma once
// Version data of the application and the moment it was built.
#include <array>
#include <string_view>

namespace orrimax::appinfo {

// Major, minor and three further version numbers, in the order they are set.
inline constexpr std::array<int, 5> kVersionNumbers = {9, 2, 2, 2, 3};
inline constexpr std::string_view kVersionText = "9.2";
inline constexpr std::string_view kCopyright = "Copyright \u00A9 2022 Orrimax Software.";
inline constexpr std::string_view kRightsReserved = "All rights reserved.";

// The build moment: 30 December 2022, 09:37:21, read as a clock reading.
struct BuildMoment { int year, month, day, hour, minute, second; };
inline constexpr BuildMoment kBuildMoment = {2022, 12, 30, 9, 37, 21};
// The same moment as seconds since 1 January 1904, 00:00:00.
inline constexpr long long kBuildSecondsSince1904 = 3755237841LL;

}  // namespace orrimax::appinfo
