#pragma once
// A measuring stub: every character is `advance` page units wide, so layout arithmetic can be
// checked to the unit.

#include "layout/LineBreak.h"

namespace vellix::test {

struct FixedMeasure : TAdvanceMeasure {
    double advance;
    explicit FixedMeasure(double a) : advance(a) {}
    double Advance(char16_t) const override { return advance; }
};

} // namespace vellix::test
