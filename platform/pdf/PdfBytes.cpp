#include "platform/pdf/PdfBytes.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vellix {

TPdfBytes& TPdfBytes::Int(long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    data_.append(digits, end);
    return *this;
}

TPdfBytes& TPdfBytes::Scaled(double value, int decimals) {
    // Reals outside what a page holds, and NaN, are written as 0: a PDF reader refuses
    // exponents, and such a value can only come from a degenerate mapping.
    if (!std::isfinite(value) || std::abs(value) > 1e9) return Int(0);
    static constexpr long long kUnits[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    decimals = std::clamp(decimals, 0, 7);
    const long long unit = kUnits[decimals];
    long long scaled = std::llrint(value * static_cast<double>(unit));
    // Written into one buffer and appended once: a page of text writes a few thousand.
    char buffer[48];
    char* out = buffer;
    if (scaled < 0) {
        *out++ = '-';
        scaled = -scaled;
    }
    out = std::to_chars(out, buffer + 24, scaled / unit).ptr;
    long long fraction = scaled % unit;
    if (fraction != 0) {
        int digits = decimals;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        *out++ = '.';
        for (int i = digits - 1; i >= 0; --i) {
            out[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        out += digits;
    }
    data_.append(buffer, static_cast<std::size_t>(out - buffer));
    return *this;
}

TPdfBytes& TPdfBytes::Real(double value) {
    return Scaled(value, 3);
}

TPdfBytes& TPdfBytes::Fine(double value) {
    return Scaled(value, 6);
}

TPdfBytes& TPdfBytes::Name(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    data_.push_back('/');
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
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

TPdfBytes& TPdfBytes::Literal(std::string_view bytes) {
    data_.push_back('(');
    for (char c : bytes) {
        if (c == '(' || c == ')' || c == '\\') {
            data_.push_back('\\');
            data_.push_back(c);
        } else if (c == '\r') {
            // A bare CR inside a string reads back as LF.
            data_.append("\\r");
        } else {
            data_.push_back(c);
        }
    }
    data_.push_back(')');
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
    if (plain) return Literal(text.toLatin1().toStdString());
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
