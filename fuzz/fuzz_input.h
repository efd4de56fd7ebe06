#pragma once
// Reads a fuzzer's bytes as the values a target needs. Running out of bytes
// gives zeros and empty texts, so every input, however short, is a valid run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace orrimax::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }

    std::uint8_t byte() { return empty() ? 0 : data_[pos_++]; }

    // A value in [0, count).
    int pick(int count) { return count <= 0 ? 0 : byte() % count; }

    double real() {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = bits << 8 | byte();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }

    // A text of at most `maxLength` bytes: a length byte, then the bytes.
    std::string text(std::size_t maxLength = 64) {
        const std::size_t length = byte() % (maxLength + 1);
        const std::size_t n = length < size_ - pos_ ? length : size_ - pos_;
        std::string s(reinterpret_cast<const char*>(data_) + pos_, n);
        pos_ += n;
        return s;
    }

    // What a user might leave in a value field: one of the `notable` values or
    // any double, written with every digit it has; arbitrary bytes; or nothing.
    template <class Real>
    std::string typedNumber(std::span<const Real> notable, int digits = 17) {
        switch (pick(4)) {
            case 0: {
                const auto at = static_cast<std::size_t>(pick(static_cast<int>(notable.size())));
                return fullText(static_cast<double>(notable[at]), digits);
            }
            case 1: return fullText(real(), digits);
            case 2: return text(24);
            default: return "";
        }
    }

    // One of the `notable` texts, arbitrary bytes, or a typed-looking number:
    // a whole mantissa from -128 to 127 and a power of ten `lowestPower` +
    // `step` * k for k below `powers`.
    std::string fieldText(std::span<const char* const> notable, int lowestPower, int powers, int step = 1) {
        switch (pick(3)) {
            case 0: return notable[static_cast<std::size_t>(pick(static_cast<int>(notable.size())))];
            case 1: return text(24);
            default: {
                const int mantissa = static_cast<int>(byte()) - 128;
                return std::to_string(mantissa) + "e" + std::to_string(lowestPower + step * pick(powers));
            }
        }
    }

    // `v` with `digits` significant digits, as printf writes it ("%.17g").
    static std::string fullText(double v, int digits = 17) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, v);
        return buffer;
    }

    // Every byte not yet read.
    std::string_view rest() {
        const std::string_view s(reinterpret_cast<const char*>(data_) + pos_, size_ - pos_);
        pos_ = size_;
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

inline bool contains(std::string_view s, std::string_view what) { return s.find(what) != std::string_view::npos; }

// A non-finite value spelled by the C library or a stream ("nan", "inf",
// "Inf"), where the models promise their own words ("NaN", "INF") or a text
// of their own.
inline bool spellsLibraryNonFinite(std::string_view s) {
    return contains(s, "nan") || contains(s, "inf") || contains(s, "Inf");
}

// Stops the run with a message when a property does not hold: the fuzzer
// records the input as a crash.
inline void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
}

}  // namespace orrimax::fuzz
