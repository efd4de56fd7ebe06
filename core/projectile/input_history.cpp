#include "core/projectile/input_history.h"

namespace orrimax::projectile {

void InputHistory::store(std::int64_t& N, const LaunchInputs& in) {
    if (N >= 0 && N < kSlots) slots_[static_cast<std::size_t>(N)] = in;
    if (N == kSlots) N = 0;
}

const LaunchInputs* InputHistory::slot(std::int64_t N) const {
    if (N >= 0 && N < kSlots) return &slots_[static_cast<std::size_t>(N)];
    return nullptr;
}

}  // namespace orrimax::projectile
