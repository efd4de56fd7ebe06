#include "core/formula/equation.h"

#include "core/numbers/number_text.h"

namespace orrimax::formula {

void FieldValues::read(int row, std::string_view text) {
    const auto i = static_cast<std::size_t>(row);
    d[i] = parseNumber(text);
    // A zero typed with a minus sign ("-0", "-0.0") is zero: divided by, it
    // gives the infinity of the zero typed bare, not the opposite one, and
    // the field, restored as "0", solves as it did when typed.
    if (d[i] == 0.0) d[i] = 0.0;
    f[i] = static_cast<float>(d[i]);
}

FieldValues readFieldValues(std::span<const std::string, kFieldCount> texts) {
    FieldValues v;
    for (int i = 0; i < kFieldCount; ++i) v.read(i, texts[static_cast<std::size_t>(i)]);
    return v;
}

}  // namespace orrimax::formula
