#pragma once
// A check the mesh solution tests share: whether a figure's text shows a
// value that is not a finite number.
#include <string>

namespace orrimax::circuits::testing {

inline bool hasNonFiniteText(const std::string& s) {
    return s.find("NaN") != std::string::npos || s.find("INF") != std::string::npos ||
           s.find("nan") != std::string::npos || s.find("inf") != std::string::npos;
}

}  // namespace orrimax::circuits::testing
