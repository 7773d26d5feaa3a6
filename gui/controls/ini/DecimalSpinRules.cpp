#include "gui/controls/ini/DecimalSpinRules.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace vellix {

namespace {

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsSeparator(QChar c, QChar decimalSeparator) {
    return c == u'.' || c == decimalSeparator;
}

// How many characters from the start make up a number, and the number in the form
// from_chars reads (no "+", a point as the separator). Zero length when there is none.
struct TScan {
    qsizetype length = 0;
    std::string number;
};

TScan ScanNumber(QStringView text, QChar decimalSeparator) {
    TScan scan;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') scan.number += '-';
        ++i;
    }
    qsizetype digits = 0;
    while (i < n && IsAsciiDigit(text[i])) {
        scan.number += static_cast<char>(text[i].unicode());
        ++i;
        ++digits;
    }
    if (i < n && IsSeparator(text[i], decimalSeparator)) {
        scan.number += '.';
        ++i;
        while (i < n && IsAsciiDigit(text[i])) {
            scan.number += static_cast<char>(text[i].unicode());
            ++i;
            ++digits;
        }
    }
    if (digits == 0) return {};
    // An exponent counts only with at least one digit; "1e" is the number 1 and a stray "e".
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            exponent += static_cast<char>(text[j].unicode());
            ++j;
        }
        const qsizetype first = j;
        while (j < n && IsAsciiDigit(text[j])) {
            exponent += static_cast<char>(text[j].unicode());
            ++j;
        }
        if (j > first) {
            scan.number += exponent;
            i = j;
        }
    }
    scan.length = i;
    return scan;
}

std::optional<float> ToFloat(const std::string& number) {
    float value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

} // namespace

TRangeCheck CheckRange(float value, float minValue, float maxValue) {
    if (maxValue == minValue) return {value, std::nullopt};
    if (value <= minValue) return {minValue, TSpinArrows{true, false}};
    if (value >= maxValue) return {maxValue, TSpinArrows{false, true}};
    return {value, TSpinArrows{true, true}};
}

QString FormatDecimal(float value, int precision, const QString& units) {
    return QString::number(static_cast<double>(value), 'f', std::max(0, precision)) + u' ' + units;
}

std::optional<float> ReadDecimal(const QString& text, const QString& units,
                                 QChar decimalSeparator) {
    QStringView rest(text);
    if (!units.isEmpty() && rest.endsWith(units)) rest.chop(units.size());
    // Whether the number ends the text or stops at a character that cannot continue it,
    // what is read is the characters before that stop.
    const TScan scan = ScanNumber(rest, decimalSeparator);
    if (scan.length == 0) return std::nullopt;
    return ToFloat(scan.number);
}

bool IsAcceptedKeyChar(QChar c, bool editorEnabled, QChar decimalSeparator) {
    const char16_t code = c.unicode();
    if (code < 32) return code != 13 && (editorEnabled || code != 8);
    if (!editorEnabled) return false;
    return c == u'+' || c == u'-' || IsAsciiDigit(c) || IsSeparator(c, decimalSeparator);
}

int DecimalSpinMinHeight(int fontHeight, int systemFontHeight, int borderHeight) {
    return fontHeight + std::min(fontHeight, systemFontHeight) / 4 + borderHeight * 4 + 2;
}

QRect SpinButtonRect(QSize control, int frameWidth) {
    return QRect(control.width() - frameWidth - kSpinButtonWidth, frameWidth, kSpinButtonWidth,
                 std::max(0, control.height() - 2 * frameWidth));
}

} // namespace vellix
