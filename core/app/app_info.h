#pragma once
// Version data of the application and the moment it was built.
#include <array>
#include <cstddef>
#include <string_view>

namespace orrimax::appinfo {

// Major, minor and three further version numbers, in the order they are set.
// The one place the version is written; every text of it is derived from here.
inline constexpr std::array<int, 5> kVersionNumbers = {9, 2, 2, 2, 3};

namespace detail {
// "major.minor" written out from kVersionNumbers, with its length.
struct VersionChars {
    std::array<char, 24> chars{};
    std::size_t size = 0;
    constexpr void number(int n) {
        char digits[12]{};
        std::size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n > 0);
        while (count > 0) chars[size++] = digits[--count];
    }
};
constexpr VersionChars versionChars() {
    VersionChars v;
    v.number(kVersionNumbers[0]);
    v.chars[v.size++] = '.';
    v.number(kVersionNumbers[1]);
    return v;
}
inline constexpr VersionChars kVersionChars = versionChars();
}  // namespace detail

// "9.2": the version as shown and as compared with the published one.
inline constexpr std::string_view kVersionText{detail::kVersionChars.chars.data(), detail::kVersionChars.size};
inline constexpr std::string_view kCopyright = "Copyright \u00A9 2022 Orrimax Software.";
inline constexpr std::string_view kRightsReserved = "All rights reserved.";

// The build moment: 30 December 2022, 09:37:21, read as a clock reading.
struct BuildMoment { int year, month, day, hour, minute, second; };
inline constexpr BuildMoment kBuildMoment = {2022, 12, 30, 9, 37, 21};
// The same moment as seconds since 1 January 1904, 00:00:00.
inline constexpr long long kBuildSecondsSince1904 = 3755237841LL;

}  // namespace orrimax::appinfo
