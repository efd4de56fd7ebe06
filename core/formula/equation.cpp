#include "core/formula/equation.h"

#include "core/numbers/number_text.h"

namespace orrimax {

FieldValues readFieldValues(std::span<const std::string, kFieldCount> texts) {
    FieldValues v;
    for (int i = 0; i < kFieldCount; ++i) {
        v.d[i] = parseNumber(texts[i]);
        v.f[i] = static_cast<float>(v.d[i]);
    }
    return v;
}

}  // namespace orrimax
