// The gauge widget: its setters' rules, that it repaints at once, and what it paints.

#include "gui/controls/Gauge.h"

#include "gui/PaintCounter.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>

using namespace vellix;

namespace {

using test::PaintCounter;

// Checks the gauge widget through its setters, its paint events and the pixels it draws. Each test
// builds its own gauge, mostly at the default size of 100 by 24, and the fixed pixel positions
// depend on that size and on the default box width of 10. Pixel() and the tests that need several
// points render the widget into an image with grab(), which needs no visible window. Only the
// repaint test shows the gauge, because it counts real paint events.
QColor Pixel(TcGauge& gauge, int x, int y) {
    return gauge.grab().toImage().pixelColor(x, y);
}

const QColor kNavy = ToQColor(kGaugeNavy);
const QColor kSilver = ToQColor(kGaugeSilver);
const QColor kGray = ToQColor(kGaugeGray);

} // namespace

TEST(Gauge, ANewGaugeHasTheDefaults) {
    TcGauge gauge;
    // The pixel tests rely on this size: x = 99 is the last column and y = 23 the last row.
    EXPECT_EQ(gauge.size(), QSize(100, 24));
    EXPECT_EQ(gauge.MinValue(), 0);
    EXPECT_EQ(gauge.MaxValue(), 100);
    EXPECT_EQ(gauge.Progress(), 0);
    EXPECT_EQ(gauge.BoxWidth(), 10);
    EXPECT_EQ(gauge.BoxColor(), kGaugeNavy);
    EXPECT_EQ(gauge.BoxMidColor(), kGaugeNavy);
    EXPECT_EQ(gauge.BoxEndColor(), kGaugeNavy);
    EXPECT_EQ(gauge.BoxMidStart(), 50);
    EXPECT_EQ(gauge.BoxEndStart(), 85);
}

TEST(Gauge, APositionOutsideTheRangeKeepsThePreviousOne) {
    TcGauge gauge;
    // Moves off the starting 0 first, so that a refused value can be told from a reset. 150 and -1
    // are dropped, not pulled to 100 or 0.
    gauge.SetProgress(40);
    gauge.SetProgress(150);
    EXPECT_EQ(gauge.Progress(), 40);
    gauge.SetProgress(-1);
    EXPECT_EQ(gauge.Progress(), 40);
}

TEST(Gauge, AnEmptyRangeShowsAnEmptyGauge) {
    TcGauge gauge;
    // Order matters: 60 is set while the range is still 0 to 100, and each limit is then moved
    // onto it. The range ends with no length, where a percentage would divide by zero.
    gauge.SetProgress(60);
    gauge.SetMinValue(60);
    gauge.SetMaxValue(60);
    EXPECT_EQ(gauge.PercentDone(), 0);
    // This point lies in the first box, which would be navy if anything were filled.
    EXPECT_EQ(Pixel(gauge, 5, 10), kSilver);
}

TEST(Gauge, BoxWidthIsKeptToHalfTheWidth) {
    TcGauge gauge;
    // Half of the default width of 100 is 50, so 60 is cut to 50, while 5 below passes unchanged.
    gauge.SetBoxWidth(60);
    EXPECT_EQ(gauge.BoxWidth(), 50);
    gauge.SetBoxWidth(5);
    EXPECT_EQ(gauge.BoxWidth(), 5);
}

TEST(Gauge, ABoxWidthThatCannotDivideIsRefused) {
    TcGauge gauge;
    // Unlike a width that is too large, zero and negative widths are not adjusted: the previous 10
    // stays.
    gauge.SetBoxWidth(0);
    EXPECT_EQ(gauge.BoxWidth(), 10);
    gauge.SetBoxWidth(-3);
    EXPECT_EQ(gauge.BoxWidth(), 10);
}

TEST(Gauge, TheOtherColoursFollowTheBaseColourUntilSetOnTheirOwn) {
    TcGauge gauge;
    gauge.SetBoxColor(kGaugeMaroon);
    EXPECT_EQ(gauge.BoxColor(), kGaugeMaroon);
    EXPECT_EQ(gauge.BoxMidColor(), kGaugeMaroon);
    EXPECT_EQ(gauge.BoxEndColor(), kGaugeMaroon);

    // From here the middle colour has its own value and no longer follows the base, while the end
    // colour, never set, still does.
    gauge.SetBoxMidColor(kRed);
    gauge.SetBoxColor(kGaugeNavy);
    EXPECT_EQ(gauge.BoxColor(), kGaugeNavy);
    EXPECT_EQ(gauge.BoxMidColor(), kRed);
    EXPECT_EQ(gauge.BoxEndColor(), kGaugeNavy);
}

TEST(Gauge, ThresholdsStayInOrderWithinZeroToHundred) {
    struct Case {
        const char* what;
        int mid, end; // written in this order: mid first, then end
        int expectedMid, expectedEnd;
    };
    // Each threshold is limited by the other's value at that moment. In the third case 90 meets
    // the default end of 85 and becomes 85; in the last the middle is already 50, so an end of 20
    // is raised to 50.
    const Case cases[] = {
        {"in order", 30, 70, 30, 70},
        {"negative middle", -10, 85, 0, 85},
        {"middle past the end", 90, 85, 85, 85},
        {"end past a hundred", 50, 150, 50, 100},
        {"end below the middle", 50, 20, 50, 50},
    };
    for (const Case& c : cases) {
        // A fresh gauge for each case, since the middle is checked against the default end of 85.
        TcGauge gauge;
        gauge.SetBoxMidStart(c.mid);
        gauge.SetBoxEndStart(c.end);
        EXPECT_EQ(gauge.BoxMidStart(), c.expectedMid) << c.what;
        EXPECT_EQ(gauge.BoxEndStart(), c.expectedEnd) << c.what;
    }
}

TEST(Gauge, EveryChangeRepaintsBeforeTheSetterReturns) {
    TcGauge gauge;
    gauge.show();
    // Lets the paints caused by showing the window happen before the counter is attached, so that
    // it starts from a quiet widget.
    QCoreApplication::processEvents();
    PaintCounter paints(gauge);
    gauge.SetProgress(30);
    // No events are processed after the setter, so a paint that was merely scheduled would not be
    // counted yet.
    EXPECT_EQ(paints.count, 1) << "a long operation would show no progress";
    gauge.SetProgress(30);
    EXPECT_EQ(paints.count, 1) << "no change, no paint";
    gauge.SetMaxValue(200);
    gauge.SetBoxColor(kGaugeMaroon);
    gauge.SetBoxWidth(5);
    gauge.SetBoxEndStart(90);
    // One paint from the progress change plus one for each of the four setters above, all of which
    // change a value.
    EXPECT_EQ(paints.count, 5);
}

TEST(Gauge, PaintsASunkenFrameAroundSilverAndTheFilledBoxes) {
    TcGauge gauge;
    gauge.SetProgress(50);
    const QImage image = gauge.grab().toImage();
    // Gray on the left and top with white on the right and bottom is what makes the frame look
    // sunken.
    EXPECT_EQ(image.pixelColor(0, 10), kGray);
    EXPECT_EQ(image.pixelColor(50, 0), kGray);
    EXPECT_EQ(image.pixelColor(99, 10), Qt::white);
    EXPECT_EQ(image.pixelColor(50, 23), Qt::white);
    EXPECT_EQ(image.pixelColor(1, 10), kSilver) << "the gap left of the first box";
    EXPECT_EQ(image.pixelColor(5, 10), kNavy) << "the first box";
    EXPECT_EQ(image.pixelColor(36, 10), kNavy) << "the fourth box";
    EXPECT_EQ(image.pixelColor(45, 10), kSilver) << "the fifth box is not filled at 50%";
    EXPECT_EQ(image.pixelColor(5, 21), kSilver) << "below the boxes";
}

TEST(Gauge, ADisabledGaugeDrawsItsFilledBoxesGray) {
    TcGauge gauge;
    gauge.SetProgress(100);
    gauge.setEnabled(false);
    const QImage image = gauge.grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 10), kGray);
    EXPECT_EQ(image.pixelColor(85, 10), kGray);
}

TEST(Gauge, AGaugeInADisabledWindowKeepsItsColours) {
    // A window is disabled while its long work runs, which is when its gauge is watched.
    QWidget window;
    // The window owns the gauge and deletes it.
    auto* gauge = new TcGauge(&window);
    gauge->SetProgress(100);
    window.setEnabled(false);
    // isEnabled() is false here as well, so it cannot tell a gauge disabled through its window
    // from one disabled itself; the painting has to make that difference.
    ASSERT_FALSE(gauge->isEnabled());
    EXPECT_EQ(gauge->grab().toImage().pixelColor(5, 10), kNavy);
    gauge->setEnabled(false);
    EXPECT_EQ(gauge->grab().toImage().pixelColor(5, 10), kGray) << "disabled on its own";
}

TEST(Gauge, BoxesPastTheThresholdsTakeTheirColours) {
    TcGauge gauge;
    // Green sits in the middle byte, so this value means green whether red is the high or the low
    // byte.
    gauge.SetBoxMidColor(0x00FF00);
    gauge.SetBoxEndColor(kRed);
    // A full gauge fills all the boxes, so the default thresholds of 50 and 85 alone decide which
    // colour each one takes.
    gauge.SetProgress(100);
    const QImage image = gauge.grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 10), kNavy);      // box 1
    EXPECT_EQ(image.pixelColor(45, 10), Qt::green); // box 5
    EXPECT_EQ(image.pixelColor(85, 10), Qt::red);   // box 9
}

TEST(Gauge, IsTheProgressGaugeTheCoreMoves) {
    TcGauge gauge;
    // Compiles only while TcGauge derives from TProgressGauge, the type through which the calls
    // below reach it.
    TProgressGauge* core = &gauge;
    SetGaugeRange(core, 0, 10);
    SetGauge(core, 5);
    // 5 in a range of 0 to 10 is 50%; had the range stayed at 0 to 100, it would be 5%.
    EXPECT_EQ(gauge.PercentDone(), 50);
}
