#include "core/units/unit_rows.h"

namespace orrimax::units {

double Recipe::apply(double value) const {
    double v = value;
    for (const Step& s : steps) {
        switch (s.op) {
        case Op::None: return v;
        case Op::Multiply: v = v * s.constant; break;
        case Op::Divide: v = v / s.constant; break;
        case Op::Add: v = v + s.constant; break;
        case Op::Subtract: v = v - s.constant; break;
        }
    }
    return v;
}

}  // namespace orrimax::units
