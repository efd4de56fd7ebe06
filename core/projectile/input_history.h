#pragma once
// Input history: the seven launch inputs of recent recalculations, in a ring
// of four slots a, b, c, d. The run counter N is the cursor: a store writes
// slot N when N is 0..3 and nothing otherwise, and turns an N of 4 into 0;
// it never advances N (the recalculation does).
#include <array>
#include <cstdint>

#include "core/projectile/launch_inputs.h"

namespace orrimax::projectile {

class InputHistory {
public:
    static constexpr int kSlots = 4;

    // Stores `in` into slot N (values as read, no magnitudes), then 4 -> 0.
    void store(std::int64_t& N, const LaunchInputs& in);

    // The slot for cursor N, or nullptr when N is no slot.
    const LaunchInputs* slot(std::int64_t N) const;

private:
    std::array<LaunchInputs, kSlots> slots_{};  // all 0 at first
};

}  // namespace orrimax::projectile
