#pragma once
// An opaque colour as the tools write it into labels, rows and drawings:
// red, green and blue from 0 to 255.
#include <cstdint>

namespace orrimax {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace orrimax
