#pragma once
// An opaque colour as the circuit tools write it into labels and drawings.
#include <cstdint>

namespace orrimax::circuits {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace orrimax::circuits
