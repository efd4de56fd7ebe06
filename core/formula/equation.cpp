#include "core/formula/equation.h"

#include "core/numbers/number_text.h"

namespace orrimax::formula {

void FieldValues::read(int row, std::string_view text) {
    const auto i = static_cast<std::size_t>(row);
    d[i] = parseNumber(text);
    f[i] = static_cast<float>(d[i]);
}

FieldValues readFieldValues(std::span<const std::string, kFieldCount> texts) {
    FieldValues v;
    for (int i = 0; i < kFieldCount; ++i) v.read(i, texts[static_cast<std::size_t>(i)]);
    return v;
}

}  // namespace orrimax::formula
