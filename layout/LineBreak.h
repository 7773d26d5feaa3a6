#pragma once
// Where a line too wide for its column breaks. Widths are page units; the width of every
// prefix comes from one pass over the line, so the search never measures a prefix twice.

#include "layout/RowMeasure.h"

#include <QStringView>

namespace vellix {

// The number of characters that go on the current row (at least 1). Breaks after a blank
// or between a word and a non-word character, taking the longest such row that fits;
// splits runs of non-word characters when that left fewer than ten. Position length - 1
// is never a break.
int FindBreak(QStringView line, int maxWidth, const TRowMeasure& measure);
// The same for a caller that has measured the line's fitting prefix already
// (TRowMeasure::FittingPrefix of the line and maxWidth).
int FindBreakAfterFit(QStringView line, int fit);

} // namespace vellix
