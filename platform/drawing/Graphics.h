#pragma once
// Font, pen and brush as plain values, the way the listing code describes its drawing.
// Colours are 0x00BBGGRR (red in the low byte), as the settings file stores them.
// Font heights are in device pixels (page units on a page): a negative height is the
// character height without internal leading (Qt's pixel size); a positive one is the cell
// height. Sizes are in points at the font's PixelsPerInch.

#include <cstdint>
#include <QColor>
#include <QFont>
#include <QString>

namespace vellix {

using TColor = std::uint32_t;

constexpr TColor kBlack = 0x000000;
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kRed = 0x0000FF;

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

struct TFontStyle {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    friend bool operator==(const TFontStyle&, const TFontStyle&) = default;
};

class TFont {
public:
    static constexpr int kScreenPixelsPerInch = 96;

    QString Name = QStringLiteral("arial");
    TFontStyle Style;
    TColor Color = kBlack;
    int PixelsPerInch = kScreenPixelsPerInch;

    TFont();
    TFont(const QString& name, int points);

    int Height() const { return height_; }
    void SetHeight(int pixels) { height_ = pixels; }
    // Points from the height, and the height -Round(points x PixelsPerInch / 72) from points.
    int Size() const;
    void SetSize(int points);

    // The Qt font of this description at its own pixel height.
    QFont ToQFont() const;

    friend bool operator==(const TFont&, const TFont&) = default;

private:
    int height_ = 0;
};

enum class TPenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear, InsideFrame };

struct TPen {
    TColor Color = kBlack;
    TPenStyle Style = TPenStyle::Solid;
    int Width = 1;
    friend bool operator==(const TPen&, const TPen&) = default;
};

enum class TBrushStyle {
    Solid,
    Clear,
    Horizontal,
    Vertical,
    FDiagonal,
    BDiagonal,
    Cross,
    DiagCross
};

struct TBrush {
    TColor Color = kWhite;
    TBrushStyle Style = TBrushStyle::Solid;
    friend bool operator==(const TBrush&, const TBrush&) = default;
};

} // namespace vellix
