#include "platform/pdf/PdfBytes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace vellix {

TPdfBytes& TPdfBytes::Int(long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    data_.append(digits, end);
    return *this;
}

namespace {

// Nearest integer, halves to even (the default rounding mode), as std::llrint gives it; the
// instruction itself where there is one, since a page of text rounds a few thousand numbers
// and the library call costs more than the rest of the formatting.
long long RoundToInteger(double value) {
#if defined(__SSE2__) && defined(__x86_64__)
    return _mm_cvtsd_si64(_mm_set_sd(value));
#else
    return std::llrint(value);
#endif
}

template <int Decimals> struct TUnit;
template <> struct TUnit<6> { static constexpr unsigned long long kValue = 1000000; };

// The decimals Real writes for each thousandth (".5", ".25", ".859"; nothing for none) and
// the digits of each number below 100 in pairs: a listing writes tens of millions of reals
// with three decimals, and looking both up costs less than working them out digit by digit.
struct TDecimals {
    char Text[4] = {0, 0, 0, 0};
    std::uint8_t Length = 0;
};
constexpr std::array<TDecimals, 1000> kDecimals = [] {
    std::array<TDecimals, 1000> table{};
    for (int fraction = 1; fraction < 1000; ++fraction) {
        int value = fraction;
        int digits = 3;
        while (value % 10 == 0) {
            value /= 10;
            --digits;
        }
        TDecimals& decimals = table[static_cast<std::size_t>(fraction)];
        decimals.Text[0] = '.';
        for (int i = digits; i >= 1; --i) {
            decimals.Text[i] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
        decimals.Length = static_cast<std::uint8_t>(digits + 1);
    }
    return table;
}();
constexpr std::array<char, 200> kPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

} // namespace

template <int Decimals> TPdfBytes& TPdfBytes::Scaled(double value) {
    // Reals outside what a page holds, and NaN, are written as 0: a PDF reader refuses
    // exponents, and such a value can only come from a degenerate mapping.
    if (!std::isfinite(value) || std::abs(value) > 1e9) return Int(0);
    constexpr unsigned long long kUnit = TUnit<Decimals>::kValue;
    const long long scaled = RoundToInteger(value * static_cast<double>(kUnit));
    // Written backwards into one buffer and appended once; the divisions are by constants,
    // which the compiler turns into multiplications.
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    char* out = end;
    unsigned long long magnitude =
        scaled < 0 ? 0ULL - static_cast<unsigned long long>(scaled)
                   : static_cast<unsigned long long>(scaled);
    unsigned long long fraction = magnitude % kUnit;
    unsigned long long whole = magnitude / kUnit;
    if (fraction != 0) {
        int digits = Decimals;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        for (; digits > 0; --digits) {
            *--out = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        *--out = '.';
    }
    do {
        *--out = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (scaled < 0) *--out = '-';
    data_.append(out, static_cast<std::size_t>(end - out));
    return *this;
}

char* TPdfBytes::PutReal(char* out, double value) {
    // As Scaled writes it with three decimals.
    if (!std::isfinite(value) || std::abs(value) > 1e9) {
        *out = '0';
        return out + 1;
    }
    const long long scaled = RoundToInteger(value * 1000.0);
    unsigned long long magnitude = static_cast<unsigned long long>(scaled);
    if (scaled < 0) {
        *out++ = '-';
        magnitude = 0ULL - magnitude;
    }
    unsigned long long whole = magnitude / 1000;
    const TDecimals& decimals = kDecimals[static_cast<std::size_t>(magnitude % 1000)];
    // The whole part backwards from its last digit, the decimals after it.
    int digits = 1;
    for (unsigned long long rest = whole; rest >= 10; rest /= 10)
        ++digits;
    char* const middle = out + digits;
    out = middle;
    while (whole >= 100) {
        out -= 2;
        std::memcpy(out, &kPairs[static_cast<std::size_t>(2 * (whole % 100))], 2);
        whole /= 100;
    }
    if (whole >= 10) {
        out -= 2;
        std::memcpy(out, &kPairs[static_cast<std::size_t>(2 * whole)], 2);
    } else {
        *--out = static_cast<char>('0' + whole);
    }
    std::memcpy(middle, decimals.Text, sizeof decimals.Text);
    return middle + decimals.Length;
}

TPdfBytes& TPdfBytes::Real(double value) {
    char buffer[kRealRoom];
    data_.append(buffer, static_cast<std::size_t>(PutReal(buffer, value) - buffer));
    return *this;
}

TPdfBytes& TPdfBytes::Fine(double value) {
    return Scaled<6>(value);
}

TPdfBytes& TPdfBytes::Name(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    data_.push_back('/');
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // '#' is escaped as well because it starts an escape itself; "A B" becomes /A#20B.
        const bool plain = byte > 0x20 && byte < 0x7F &&
                           std::string_view("()<>[]{}/%#").find(c) == std::string_view::npos;
        if (plain) {
            data_.push_back(c);
        } else {
            data_.push_back('#');
            data_.push_back(kHex[byte >> 4]);
            data_.push_back(kHex[byte & 15]);
        }
    }
    return *this;
}

char* TPdfBytes::PutEscaped(char* out, char byte) {
    if (byte == '(' || byte == ')' || byte == '\\') {
        *out++ = '\\';
        *out++ = byte;
    } else if (byte == '\r') {
        // A bare CR inside a string reads back as LF.
        *out++ = '\\';
        *out++ = 'r';
    } else {
        *out++ = byte;
    }
    return out;
}

namespace {
// "(...)" of `count` bytes, each given by `byteAt`, escaped.
template <class ByteAt>
void AppendLiteral(std::string& data, std::size_t count, ByteAt byteAt) {
    const std::size_t start = data.size();
    data.resize(start + 2 + 2 * count);
    char* out = data.data() + start;
    *out++ = '(';
    for (std::size_t i = 0; i < count; ++i)
        out = TPdfBytes::PutEscaped(out, byteAt(i));
    *out++ = ')';
    data.resize(static_cast<std::size_t>(out - data.data()));
}
} // namespace

TPdfBytes& TPdfBytes::Literal(std::string_view bytes) {
    AppendLiteral(data_, bytes.size(), [&](std::size_t i) { return bytes[i]; });
    return *this;
}

TPdfBytes& TPdfBytes::Hex(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    data_.push_back('<');
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        data_.push_back(kHex[byte >> 4]);
        data_.push_back(kHex[byte & 15]);
    }
    data_.push_back('>');
    return *this;
}

TPdfBytes& TPdfBytes::Text(const QString& text) {
    const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7F;
    });
    if (plain) {
        // Escaped straight from the text: a listing's outline and page labels are tens of
        // thousands of these.
        const QChar* chars = text.constData();
        AppendLiteral(data_, static_cast<std::size_t>(text.size()),
                      [&](std::size_t i) { return static_cast<char>(chars[i].unicode()); });
        return *this;
    }
    std::string bytes = "\xFE\xFF";
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t unit = text[i].unicode();
        // Half of a surrogate pair without its other half is no UTF-16 a reader can take (a
        // clipboard text may hold one): it stands as the replacement character.
        if (QChar::isHighSurrogate(unit) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            bytes.push_back(static_cast<char>(unit >> 8));
            bytes.push_back(static_cast<char>(unit & 0xFF));
            unit = text[++i].unicode();
        } else if (QChar::isSurrogate(unit)) {
            unit = QChar::ReplacementCharacter;
        }
        bytes.push_back(static_cast<char>(unit >> 8));
        bytes.push_back(static_cast<char>(unit & 0xFF));
    }
    return Hex(bytes);
}

TPdfBytes& TPdfBytes::Ref(int object) {
    Int(object);
    data_.append(" 0 R");
    return *this;
}

} // namespace vellix
