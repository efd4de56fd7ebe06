#pragma once
// Reckoning for the vector board's tests, kept apart from the code under
// test: list texts as whole hundredths, and the 670 x 493 grid's canvas
// points and board offsets.
#include <algorithm>
#include <cstdio>
#include <string>

namespace orrimax::testing {

// Hundredths as the lists write them: no leading zero, two decimals.
inline std::string centsText(long long c) {
    const long long a = c < 0 ? -c : c;
    char tail[8];
    std::snprintf(tail, sizeof tail, ".%02lld", a % 100);
    return (c < 0 ? "-" : "") + (a >= 100 ? std::to_string(a / 100) : std::string()) + tail;
}

// A list text read back as hundredths ("-4.33", ".71", "12.00").
inline long long cents(const std::string& text) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string body = negative ? text.substr(1) : text;
    const std::size_t point = body.find('.');
    const long long whole = point == 0 ? 0 : std::stoll(body.substr(0, point));
    const long long c = whole * 100 + std::stoll(body.substr(point + 1, 2));
    return negative ? -c : c;
}

constexpr int kBoardW = 670;
constexpr int kBoardH = 493;

// Canvas point of a board offset (offsets truncate toward zero from 246.5).
inline int canvasX(int x) { return 335 + x; }
inline int canvasY(int y) { return y <= 0 ? 246 + y : 247 + y; }
// Board offset of a canvas point, held on the canvas.
inline int offsetX(int px) { return std::clamp(px, 0, kBoardW - 1) - 335; }
inline int offsetY(int py) {
    const int p = std::clamp(py, 0, kBoardH - 1);
    return p <= 246 ? p - 246 : p - 247;
}

}  // namespace orrimax::testing
