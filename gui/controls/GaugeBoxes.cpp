/*
 * Works out which boxes a gauge shows, as a list of rectangles and colours. GaugeBoxes drives the
 * rest: the width gives the box count, the percentage gives how many of them are filled, and each
 * filled box then gets its place and colour. GaugePercentDone supplies a percentage that fits this
 * chain. Nothing is kept between calls, so the same input gives the same picture.
 */
#include "gui/controls/GaugeBoxes.h"

#include <algorithm>

namespace vellix {

int GaugePercentDone(std::int32_t minValue, std::int32_t maxValue, std::int32_t progress) {
    // Widened before subtracting, since a range from a large negative to a large positive value
    // does not fit 32 bits.
    const std::int64_t range = std::int64_t{maxValue} - minValue;
    if (range == 0) return 0;
    const std::int64_t done = (std::int64_t{progress} - minValue) * 100 / range;
    return static_cast<int>(std::clamp<std::int64_t>(done, 0, 100));
}

int GaugeBoxCount(int width, int boxWidth) {
    // Four pixels of the width are not available to boxes: 104 pixels at box width 10 give 10
    // boxes.
    if (boxWidth < 1 || width < 4) return 0;
    return (width - 4) / boxWidth;
}

int GaugeFilledBoxes(int percent, int boxCount) {
    if (percent <= 0 || boxCount <= 0) return 0;
    return std::min(percent * boxCount / 100, boxCount);
}

QRect GaugeBoxRect(int index, int boxWidth, int height) {
    // At box width 10, box 0 covers columns 1 to 9 and box 1 columns 11 to 19.
    const int left = 1 + index * boxWidth;
    const int right = (index + 1) * boxWidth; // exclusive
    const int bottom = height - 4;            // exclusive
    // A gauge too low for boxes gets empty ones, never a rectangle turned inside out.
    return QRect(left, 1, std::max(right - left, 0), std::max(bottom - 1, 0));
}

TColor GaugeBoxColor(int box, int boxCount, const TGaugeColors& colors, bool enabled) {
    if (!enabled) return kGaugeGray;
    // box / boxCount >= start / 100, without the rounding of a division.
    const std::int64_t share = std::int64_t{box} * 100;
    // The end threshold goes first, as a box past it is past the middle one too. With 10 boxes and
    // thresholds 50 and 85, box 5 (500 >= 500) is middle, box 8 (800 < 850) still middle, box 9
    // end.
    if (share >= std::int64_t{colors.EndStart} * boxCount) return colors.End;
    if (share >= std::int64_t{colors.MidStart} * boxCount) return colors.Mid;
    return colors.Box;
}

QSize GaugePictureSize(QSize gauge) {
    return QSize(std::max(gauge.width() - 1, 0), std::max(gauge.height() - 1, 0));
}

QRect GaugeInnerRect(QSize gauge) {
    return QRect(1, 1, std::max(gauge.width() - 2, 0), std::max(gauge.height() - 2, 0));
}

std::vector<TGaugeBox> GaugeBoxes(QSize gauge, int boxWidth, int percent,
                                  const TGaugeColors& colors, bool enabled) {
    const int count = GaugeBoxCount(gauge.width(), boxWidth);
    const int filled = GaugeFilledBoxes(percent, count);
    std::vector<TGaugeBox> boxes;
    boxes.reserve(static_cast<std::size_t>(filled));
    // The colour counts boxes from 1, the rectangle from 0.
    for (int i = 1; i <= filled; ++i)
        boxes.push_back({GaugeBoxRect(i - 1, boxWidth, gauge.height()),
                         GaugeBoxColor(i, count, colors, enabled)});
    return boxes;
}

} // namespace vellix
