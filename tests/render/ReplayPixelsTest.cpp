// Pages recorded once and replayed into pictures, checked by their pixels.

#include "platform/drawing/PainterTarget.h"
#include "platform/drawing/TextMeasure.h"
#include "render/PageExport.h"
#include "render/VirtCanvas.h"
#include "render/Watermark.h"
#include "SamplePages.h"
#include "TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace vellix;

namespace {

using test::Ink;

} // namespace

// The sample page is 1056 x 816, so a 528 x 408 picture replays at a scale of 0.5: x 100 to 300
// becomes 50 to 150 and y 100 to 200 becomes 50 to 100. Right and bottom edges are exclusive,
// which makes 149 and 99 the last inked column and row.
TEST(ReplayPixels, ARectangleReplayedAtHalfSizeLandsWhereItShould) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    // Colour values hold red in the low byte: 0x0000FF is checked as Qt::red below.
    canvas.SetBrush(TBrush{0x0000FF, TBrushStyle::Solid});
    canvas.Rectangle(100, 100, 300, 200);
    const QImage image = RenderPageImage(canvas, QSize(528, 408));
    test::SaveForViewing(image, "rectangle-half");
    EXPECT_EQ(Ink(image), QRect(50, 50, 100, 50));
    // No pen is set in this test, so the black outline comes from the default pen that SetUpPage
    // passes.
    EXPECT_EQ(image.pixelColor(50, 75), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(149, 75), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(100, 50), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(100, 99), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(100, 75), QColor(Qt::red));
}

TEST(ReplayPixels, TransparentTextLeavesTheBackgroundOpaqueTextPaintsWhite) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    const QColor band(0xC0, 0xC0, 0xC0);
    canvas.SetBrush(TBrush{0xC0C0C0, TBrushStyle::Solid});
    canvas.FillRect(0, 0, 1056, 200);
    canvas.SetFont(TFont("arial", 14));
    canvas.SetTransparent();
    canvas.TextOut(20, 20, "Transparent");
    canvas.SetOpaque();
    canvas.TextOut(20, 100, "Opaque");
    const QImage image = RenderPageImage(canvas, QSize(1056, 816));
    test::SaveForViewing(image.copy(0, 0, 300, 160), "opaque-transparent");
    const auto whiteIn = [&image](QRect area) {
        int white = 0;
        // QRect::bottom() and right() are the last row and column inside the area, hence the
        // inclusive loops.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                white += image.pixelColor(x, y) == QColor(Qt::white);
        return white;
    };
    // Replay draws text a point smaller than it was recorded, 14 becoming 13, so the cell is
    // measured in the smaller font. Measured at 14 points, it would reach past what is painted.
    const TFont drawn("arial", 13);
    const int height = MeasureTextHeight(drawn);
    EXPECT_EQ(whiteIn(QRect(20, 20, MeasureTextWidth(drawn, u"Transparent"), height)), 0);
    const int width = MeasureTextWidth(drawn, u"Opaque");
    // The glyphs cover less than half of their cell, so a painted background leaves more than half
    // of the pixels pure white.
    EXPECT_GT(whiteIn(QRect(20, 100, width, height)), width * height / 2);
    // Column 19 is just left of the cell, and 20 + width + 1 lies just past its right edge; both
    // must still show the band.
    EXPECT_EQ(image.pixelColor(19, 100), band);
    EXPECT_EQ(image.pixelColor(20 + width + 1, 100), band);
}

TEST(ReplayPixels, AWatermarkIsGreyAndRisesAlongTheDiagonal) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    // The box is 951 wide and 708 high, so its rising diagonal stands at atan(708 / 951), about
    // 36.7 degrees; that is where the 37 below comes from.
    canvas.WatermarkText("thornquell", 986, 744, 35, 36);
    const QImage image = RenderPageImage(canvas, QSize(1056, 816));
    test::SaveForViewing(image, "watermark");
    // Every inked pixel is a grey between the watermark's and white; fit a line through them.
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == QColor(Qt::white)) continue;
            ASSERT_EQ(c.red(), c.green());
            ASSERT_EQ(c.green(), c.blue());
            ASSERT_GE(c.red(), 0xC0);
            n += 1;
            sx += x;
            sy += y;
            sxx += double(x) * x;
            sxy += double(x) * y;
        }
    // Too few points would make the fit meaningless, and none at all would make the slope 0 / 0.
    ASSERT_GT(n, 500);
    // Least-squares slope of y over x. The letters have height as well as length, so the result is
    // close to the diagonal but not exact.
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    // Image y grows downwards, so rising text has a negative slope; the minus sign turns it into a
    // positive angle.
    const double degrees = -std::atan(slope) * 180 / std::numbers::pi;
    EXPECT_NEAR(degrees, 37, 5);
    EXPECT_GT(Ink(image).width(), 120);
}

// The showcase draws its frame before it sets a brush, so a hatch brush left over from the first
// replay would show up inside the second frame.
TEST(ReplayPixels, ReplayingTwiceGivesTheSamePicture) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    test::RecordShowcase(canvas);
    const QImage first = RenderPageImage(canvas, QSize(1056, 816));
    const QImage second = RenderPageImage(canvas, QSize(1056, 816));
    test::SaveForViewing(first, "showcase");
    EXPECT_EQ(first, second);
}

TEST(ReplayPixels, RecordAndReplayPaintsWhatDirectPaintingPaints) {
    // The same drawing once straight onto a target and once through a recorded page.
    const auto draw = [](auto& surface, const TFont& font) {
        // The calls are resolved by name for whichever surface is passed, so a step added here
        // needs a method of the same name in both TVirtCanvas and Direct.
        surface.SetPen(TPen{0x800000, TPenStyle::Solid, 1});
        surface.SetBrush(TBrush{0xE0E0E0, TBrushStyle::Solid});
        surface.Rectangle(40, 40, 1016, 776);
        surface.FillRect(60, 100, 996, 120);
        surface.Ellipse(700, 300, 900, 420);
        surface.MoveTo(60, 200);
        surface.LineTo(996, 200);
        surface.LineTo(996, 300);
        surface.SetFont(font);
        surface.TextOut(60, 100, "Private Function Total(ByVal n As Long) As Currency");
        surface.SetBrush(TBrush{0x00C0FF, TBrushStyle::BDiagonal});
        surface.RoundRect(100, 500, 400, 700, 30, 30);
    };
    const TFont recorded("arial", 12);
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    draw(canvas, recorded);
    const QImage replayed = RenderPageImage(canvas, QSize(1056, 816));

    // QImage equality also compares size and format, so this image has to match the replayed one
    // in both. Its memory starts uninitialised, hence the fill.
    QImage direct(1056, 816, QImage::Format_RGB32);
    direct.fill(Qt::white);
    {
        TPainterTarget target(direct);
        target.SetBrush(TBrush{kWhite, TBrushStyle::Solid});
        // Gives the target the call shapes of the canvas; FillRect is the one that differs, taking
        // a single rectangle instead of four numbers.
        struct Direct {
            TPainterTarget& t;
            void SetPen(const TPen& p) { t.SetPen(p); }
            void SetBrush(const TBrush& b) { t.SetBrush(b); }
            void Rectangle(int a, int b, int c, int d) { t.Rectangle(a, b, c, d); }
            void FillRect(int a, int b, int c, int d) { t.FillRect({a, b, c, d}); }
            void Ellipse(int a, int b, int c, int d) { t.Ellipse(a, b, c, d); }
            void MoveTo(int x, int y) { t.MoveTo(x, y); }
            void LineTo(int x, int y) { t.LineTo(x, y); }
            void SetFont(const TFont& f) { t.SetFont(f); }
            void TextOut(int x, int y, const QString& s) { t.TextOut(x, y, s); }
            void RoundRect(int a, int b, int c, int d, int e, int f) {
                t.RoundRect(a, b, c, d, e, f);
            }
        } surface{target};
        draw(surface, TFont("arial", 11)); // text is replayed a point smaller
    }
    test::SaveForViewing(replayed, "direct-vs-replayed");
    EXPECT_EQ(replayed, direct);
}

TEST(ReplayPixels, AHalfSizePageIsTheFullPageScaledDown) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    test::RecordShowcase(canvas);
    const QImage full = RenderPageImage(canvas, QSize(1056, 816));
    const QImage half = RenderPageImage(canvas, QSize(528, 408));
    test::SaveForViewing(half, "showcase-half");
    // Smooth scaling blends thin lines into grey where the half-size replay draws them anew, so
    // single pixels may differ.
    const QImage reduced = full.scaled(528, 408, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Compare darkness in 8 x 8 cells: the same things in the same places.
    int differing = 0;
    for (int cy = 0; cy < 408 / 8; ++cy)
        for (int cx = 0; cx < 528 / 8; ++cx) {
            double a = 0, b = 0;
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    a += qGray(half.pixel(cx * 8 + x, cy * 8 + y));
                    b += qGray(reduced.pixel(cx * 8 + x, cy * 8 + y));
                }
            // The sums cover 64 pixels, so dividing by 64 gives the difference in mean grey on a
            // scale of 0 to 255. The picture has 66 x 51 = 3366 cells, of which fewer than 20 may
            // differ by more than 24.
            differing += std::abs(a - b) / 64 > 24;
        }
    EXPECT_LT(differing, 20);
}

TEST(ReplayPixels, EmptySizeGivesNoPicture) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    // One zero side is enough to give a null image.
    EXPECT_TRUE(RenderPageImage(canvas, QSize(0, 10)).isNull());
    EXPECT_EQ(PageImageSize(canvas, 0.5), QSize(528, 408));
}
