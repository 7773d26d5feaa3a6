/*
 * Checks how status text and gauge positions reach their receivers, by reading back what the
 * receivers hold. A position outside the gauge's current range leaves the previous one standing,
 * and a null receiver is skipped.
 */
#include "platform/Progress.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <vector>

using namespace vellix;

namespace {
using test::RecordingGauge;
using test::RecordingSink;
} // namespace

TEST(ProgressGauge, PositionsOutsideTheRangeAreIgnored) {
    RecordingGauge gauge;
    SetGauge(&gauge, 40);
    SetGauge(&gauge, 101);
    SetGauge(&gauge, -1);
    EXPECT_EQ(gauge.Progress(), 40);
    // Narrowing the range to 0..10 pulls the held 40 down to the new maximum.
    SetGaugeRange(&gauge, 0, 10);
    EXPECT_EQ(gauge.Progress(), 10);
    SetGauge(&gauge, 11);
    EXPECT_EQ(gauge.Progress(), 10);
    SetGaugeRange(&gauge, 200, 300);
    EXPECT_EQ(gauge.MinValue(), 200);
    EXPECT_EQ(gauge.MaxValue(), 300);
    SetGauge(&gauge, 250);
    EXPECT_EQ(gauge.Progress(), 250);
}

TEST(ProgressGauge, AbsentSinkAndGaugeAreSkipped) {
    ShowStatus(nullptr, "nobody listens");
    SetGauge(nullptr, 50);
    SetGaugeRange(nullptr, 0, 1);
    RecordingSink sink;
    ShowStatus(&sink, "Task Complete");
    EXPECT_EQ(sink.texts, QStringList{"Task Complete"});
}
