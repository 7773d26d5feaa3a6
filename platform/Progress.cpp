/*
 * Moves a gauge's range and position so that minimum <= position <= maximum holds after each
 * setter, and calls Changed() only when a setter is given a new value it accepts.
 */
#include "platform/Progress.h"

#include <algorithm>

namespace vellix {

void TProgressGauge::SetMinValue(int value) {
    if (value == min_) return;
    min_ = value;
    // A minimum above the maximum pulls the maximum up, because std::clamp needs an ordered range:
    // from 0..100, SetMinValue(200) gives 200..200.
    max_ = std::max(max_, min_);
    progress_ = std::clamp(progress_, min_, max_);
    Changed();
}

void TProgressGauge::SetMaxValue(int value) {
    if (value == max_) return;
    max_ = value;
    min_ = std::min(min_, max_);
    progress_ = std::clamp(progress_, min_, max_);
    Changed();
}

void TProgressGauge::SetProgress(int value) {
    if (value < min_ || value > max_ || value == progress_) return;
    progress_ = value;
    Changed();
}

void ShowStatus(TStatusSink* sink, const QString& text) {
    if (sink) sink->SetStatus(text);
}

void SetGauge(TProgressGauge* gauge, int position) {
    if (gauge) gauge->SetProgress(position);
}

void SetGaugeRange(TProgressGauge* gauge, int min, int max) {
    if (!gauge) return;
    gauge->SetMinValue(min);
    // The maximum is set last and wins over a reversed pair: (10, 5) ends as 5..5.
    gauge->SetMaxValue(max);
}

} // namespace vellix
