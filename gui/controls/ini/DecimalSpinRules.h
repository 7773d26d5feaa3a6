#pragma once
// The arithmetic of the decimal spin edit (DecimalSpinEdit.h), as functions a test can call
// without a display: the range check with the arrow states it implies, the text a value is
// shown as, the reading of a typed text, the keys it lets through and its least height.
// Values are single-precision reals, as the control keeps them; heights are in pixels.

#include <optional>
#include <QChar>
#include <QRect>
#include <QSize>
#include <QString>

namespace vellix {

struct TSpinArrows {
    bool Up = true;
    bool Down = true;
    friend bool operator==(const TSpinArrows&, const TSpinArrows&) = default;
};

struct TRangeCheck {
    float Value = 0;
    // The arrows' states; nothing when the range is not enforced (minimum equal to maximum)
    // and the arrows keep the states they have.
    std::optional<TSpinArrows> Arrows;
};

// A value on a bound counts as reaching it, so the arrow that points out of the range is
// disabled at both ends.
TRangeCheck CheckRange(float value, float minValue, float maxValue);

// The value with exactly `precision` decimals and a point, one space, then the units.
QString FormatDecimal(float value, int precision, const QString& units);

// The number a text holds once the units are taken off its end: after optional leading
// blanks, an optional sign, digits with a decimal separator (a point, or the one given) and
// an optional exponent. When the number stops at a character that cannot continue it, the
// characters before that character are read alone, so "1.25 " is 1.25 and "1.2.3" is 1.2.
// Nothing when no number can be read, or when it lies beyond what single precision holds.
std::optional<float> ReadDecimal(const QString& text, const QString& units, QChar decimalSeparator);

// Whether a typed character goes into the text: "+", "-", digits and the decimal separators,
// and control characters below 32 other than carriage return. With the editor disabled only
// those control characters are, backspace excepted.
bool IsAcceptedKeyChar(QChar c, bool editorEnabled, QChar decimalSeparator);

// The height of the font's characters, a quarter of the smaller of that and the system font's
// character height, four borders and 2.
int DecimalSpinMinHeight(int fontHeight, int systemFontHeight, int borderHeight);

// Where the arrows sit in a control of that size whose frame is that wide: inside the frame
// at the right edge, over the full height within it.
inline constexpr int kSpinButtonWidth = 15;
QRect SpinButtonRect(QSize control, int frameWidth);

} // namespace vellix
