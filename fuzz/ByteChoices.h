#pragma once
// Choices made from the bytes of a fuzz input, front to back, so that the same bytes make the
// same choices in a fuzz target and in a test that replays its inputs. Once the bytes run
// out, every choice is its lowest value.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vellix::fuzz {

class TByteChoices {
public:
    TByteChoices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    explicit TByteChoices(std::string_view bytes)
        : TByteChoices(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()) {}

    std::size_t Remaining() const { return size_ - at_; }

    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    bool Bool() { return (Byte() & 1) != 0; }

    // A value from low to high, both included, from as many bytes as the range needs.
    long long InRange(long long low, long long high) {
        if (high <= low) return low;
        const auto span =
            static_cast<unsigned long long>(high) - static_cast<unsigned long long>(low);
        unsigned long long value = 0;
        for (unsigned long long room = span; room != 0; room >>= 8)
            value = value << 8 | Byte();
        if (span != ULLONG_MAX) value %= span + 1;
        return static_cast<long long>(static_cast<unsigned long long>(low) + value);
    }
    int Int(int low, int high) { return static_cast<int>(InRange(low, high)); }

    template <class T, std::size_t N> const T& Pick(const T (&values)[N]) {
        return values[static_cast<std::size_t>(InRange(0, static_cast<long long>(N) - 1))];
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

} // namespace vellix::fuzz
