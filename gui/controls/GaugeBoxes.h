#pragma once
// The arithmetic of the segmented progress gauge, apart from the widget so that a test can
// check it without a display. Sizes and rectangles are in widget pixels; box rectangles are
// in the coordinates of the off-screen picture the gauge paints into (one pixel larger each
// way than the area inside its frame). Colours are 0x00BBGGRR. Everything here is a value.

#include "platform/drawing/Graphics.h"

#include <cstdint>
#include <QRect>
#include <QSize>
#include <vector>

namespace vellix {

constexpr TColor kGaugeNavy = 0x800000;
constexpr TColor kGaugeMaroon = 0x000080;
constexpr TColor kGaugeGray = 0x808080;
constexpr TColor kGaugeSilver = 0xC0C0C0;

// What decides the boxes' colours: three colours and the two thresholds, in percent of the
// box count, where the middle and the end colour begin.
struct TGaugeColors {
    TColor Box = kGaugeNavy;
    TColor Mid = kGaugeNavy;
    int MidStart = 50;
    TColor End = kGaugeNavy;
    int EndStart = 85;
};

// One filled box: where it lies in the off-screen picture and its colour.
struct TGaugeBox {
    QRect Rect;
    TColor Color = kGaugeNavy;
    friend bool operator==(const TGaugeBox&, const TGaugeBox&) = default;
};

// How far the position is through the range, 0 to 100, truncated; 0 for an empty range.
// Worked in 64 bits: byte counts and line counts of big jobs overflow 32 bits once they are
// multiplied by 100.
int GaugePercentDone(std::int32_t minValue, std::int32_t maxValue, std::int32_t progress);

// The number of boxes a gauge of that width holds; none for a box width below 1.
int GaugeBoxCount(int width, int boxWidth);

// How many boxes show a percentage: truncated, never more than there are.
int GaugeFilledBoxes(int percent, int boxCount);

// Box `index` (from 0) in the off-screen picture of a gauge `height` pixels high: box width
// minus one pixel wide, with a one-pixel gap to its left.
QRect GaugeBoxRect(int index, int boxWidth, int height);

// The colour of box `box` (counted from 1) out of `boxCount`: gray when the gauge is
// disabled, else the end, middle or base colour by the thresholds.
TColor GaugeBoxColor(int box, int boxCount, const TGaugeColors& colors, bool enabled);

// The size of the off-screen picture and the area inside the frame it is stretched onto.
QSize GaugePictureSize(QSize gauge);
QRect GaugeInnerRect(QSize gauge);

// Every filled box of a gauge of that size at that percentage.
std::vector<TGaugeBox> GaugeBoxes(QSize gauge, int boxWidth, int percent,
                                  const TGaugeColors& colors, bool enabled);

} // namespace vellix
