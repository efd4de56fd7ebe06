#include "core/projectile/grid_scale.h"

namespace orrimax::projectile {

std::optional<GridScale> gridScaleFor(double e) {
    for (const GridBand& b : kGridBands) {
        const bool aboveLower = b.lowerIncluded ? e >= b.lower : e > b.lower;
        if (aboveLower && e < b.upper)
            return GridScale{b.divides ? e / b.factor : e * b.factor, b.label};
    }
    return std::nullopt;
}

}  // namespace orrimax::projectile
