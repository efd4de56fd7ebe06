#include "core/quadratic/decimal_discriminant.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace orrimax::quadratic {

namespace {

// A natural number in limbs of nine decimal digits, lowest limb first, with
// no zero limb at the top: just the operations b² − 4ac needs.
class Natural {
public:
    static constexpr std::uint32_t kBase = 1000000000;

    explicit Natural(std::uint64_t v = 0) {
        for (; v != 0; v /= kBase) limbs_.push_back(static_cast<std::uint32_t>(v % kBase));
    }

    bool zero() const { return limbs_.empty(); }

    // × f for f up to 2^32: each limb times f plus the carry stays within 64 bits.
    void multiply(std::uint64_t f) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t v = limb * f + carry;
            limb = static_cast<std::uint32_t>(v % kBase);
            carry = v / kBase;
        }
        for (; carry != 0; carry /= kBase) limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
        trim();
    }

    // × base^n for n ≥ 0, in factors of at most 2^32.
    void multiplyPower(std::uint64_t base, std::uint64_t chunk, int chunkExponent, int n) {
        for (; n >= chunkExponent; n -= chunkExponent) multiply(chunk);
        std::uint64_t rest = 1;
        for (; n > 0; --n) rest *= base;
        multiply(rest);
    }

    // × 10^n for n ≥ 0: whole limbs shifted in, then the rest.
    void shiftDecimal(int n) {
        if (zero()) return;
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(n / 9), 0);
        multiplyPower(10, kBase, 9, n % 9);
    }

    Natural times(const Natural& o) const {
        Natural r;
        if (zero() || o.zero()) return r;
        std::vector<std::uint64_t> acc(limbs_.size() + o.limbs_.size() + 1, 0);
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < o.limbs_.size(); ++j) {
                const std::uint64_t v = acc[i + j] + std::uint64_t(limbs_[i]) * o.limbs_[j] + carry;
                acc[i + j] = v % kBase;
                carry = v / kBase;
            }
            for (std::size_t j = i + o.limbs_.size(); carry != 0; ++j) {
                const std::uint64_t v = acc[j] + carry;
                acc[j] = v % kBase;
                carry = v / kBase;
            }
        }
        r.limbs_.assign(acc.begin(), acc.end());
        r.trim();
        return r;
    }

    int compare(const Natural& o) const {
        if (limbs_.size() != o.limbs_.size()) return limbs_.size() < o.limbs_.size() ? -1 : 1;
        for (std::size_t i = limbs_.size(); i-- > 0;)
            if (limbs_[i] != o.limbs_[i]) return limbs_[i] < o.limbs_[i] ? -1 : 1;
        return 0;
    }

    void add(const Natural& o) {
        limbs_.resize(std::max(limbs_.size(), o.limbs_.size()) + 1, 0);
        std::uint32_t carry = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const std::uint32_t v = limbs_[i] + (i < o.limbs_.size() ? o.limbs_[i] : 0) + carry;
            carry = v >= kBase ? 1 : 0;
            limbs_[i] = v - carry * kBase;
        }
        trim();
    }

    // this − o, for o not above this.
    void subtract(const Natural& o) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t v = std::int64_t(limbs_[i]) - (i < o.limbs_.size() ? o.limbs_[i] : 0) - borrow;
            borrow = v < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(v + borrow * kBase);
        }
        trim();
    }

    std::string digits() const {
        if (zero()) return "0";
        std::string s = std::to_string(limbs_.back());
        for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
            const std::string limb = std::to_string(limbs_[i]);
            s.append(9 - limb.size(), '0');
            s += limb;
        }
        return s;
    }

private:
    void trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// A finite double as the shortest decimal that reads back to it: ±digits · 10^exponent.
// A subnormal double holds fewer digits than its shortest decimal shows it
// to (1e-320 reads back to 9.99988867e-321), and b² − 4ac of such a decimal
// is not that of the b the roots are formed from; it counts as its value to
// 17 significant digits instead. Always in scientific form: the shortest
// plain form of 3.5752540919303242e19 runs to 20 digits, beyond 64 bits.
struct Decimal {
    std::uint64_t digits = 0;  // at most 17 digits
    int exponent = 0;
    bool negative = false;
};

Decimal decimalOf(double v) {
    Decimal d;
    char buf[64];
    const auto res = std::fpclassify(v) == FP_SUBNORMAL
                         ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 16)
                         : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);  // shortest
    const char* p = buf;
    if (p < res.ptr && *p == '-') {
        d.negative = true;
        ++p;
    }
    int fraction = 0;
    bool afterPoint = false;
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        d.digits = d.digits * 10 + static_cast<std::uint64_t>(*p - '0');
        if (afterPoint) ++fraction;
    }
    int power = 0;
    if (p < res.ptr && *p == 'e') {
        ++p;
        if (p < res.ptr && *p == '+') ++p;
        std::from_chars(p, res.ptr, power);
    }
    d.exponent = power - fraction;
    return d;
}

// A signed term m · 10^e of the discriminant.
struct Term {
    Natural magnitude;
    int exponent = 0;
    int sign = 0;
};

}  // namespace

ExactDiscriminant decimalDiscriminant(double a, double b, double c, int k) {
    const Decimal da = decimalOf(a), db = decimalOf(b), dc = decimalOf(c);
    Term square{Natural(db.digits).times(Natural(db.digits)), 2 * db.exponent, db.digits != 0 ? 1 : 0};
    Term product{Natural(da.digits).times(Natural(dc.digits)), da.exponent + dc.exponent, 0};
    product.magnitude.multiply(4);
    if (!product.magnitude.zero()) product.sign = da.negative == dc.negative ? 1 : -1;

    // Both terms over the smaller power of ten; Δ = square − product.
    int exponent = 0;
    if (square.sign == 0) exponent = product.exponent;
    else if (product.sign == 0) exponent = square.exponent;
    else exponent = std::min(square.exponent, product.exponent);
    for (Term* t : {&square, &product})
        if (t->sign != 0) t->magnitude.shiftDecimal(t->exponent - exponent);

    ExactDiscriminant r;
    Natural delta;
    if (product.sign <= 0) {  // b² + 4|ac|
        delta = square.magnitude;
        delta.add(product.magnitude);
        r.sign = delta.zero() ? 0 : 1;
    } else {
        r.sign = square.magnitude.compare(product.magnitude);
        delta = r.sign >= 0 ? square.magnitude : product.magnitude;
        delta.subtract(r.sign >= 0 ? product.magnitude : square.magnitude);
    }
    if (r.sign == 0) return r;

    // Δ / 4^k: × 5^2k / 10^2k for k > 0, × 4^−k otherwise; then one rounding.
    if (k > 0) {
        delta.multiplyPower(5, 1220703125, 13, 2 * k);  // 5^13 < 2^32
        exponent -= 2 * k;
    } else {
        delta.multiplyPower(4, std::uint64_t(1) << 30, 15, -k);  // 4^15 = 2^30
    }
    const std::string text = delta.digits() + "e" + std::to_string(exponent);
    double scaled = 0;
    std::from_chars(text.data(), text.data() + text.size(), scaled);
    r.scaled = r.sign * scaled;
    return r;
}

}  // namespace orrimax::quadratic
