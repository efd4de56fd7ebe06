#pragma once
// Reads a fuzzer's bytes as the values a target needs. Running out of bytes
// gives zeros and empty texts, so every input, however short, is a valid run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Stops the run with a message when a property does not hold: the fuzzer
// records the input as a crash.
inline void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
}

}  // namespace orrimax::fuzz
