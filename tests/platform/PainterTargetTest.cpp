// Where the QPainter target puts its pixels: the old device's rules, checked at 1:1.

#include "platform/drawing/PainterTarget.h"

#include "platform/drawing/TextMeasure.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFontMetricsF>

using namespace vellix;

namespace {

// The format has no alpha channel, so every pixel compares as a plain opaque colour.
QImage White(int w = 200, int h = 120) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QColor At(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

bool IsWhite(const QImage& image, int x, int y) {
    return At(image, x, y) == QColor(Qt::white);
}

using test::Ink;

} // namespace

// The start pixel is painted and the end pixel is not, in every direction: from 20 leftwards to 10
// the line covers 11 to 20, ten pixels. A line without length paints nothing.
TEST(PainterTarget, LinesCoverTheirStartButNotTheirEnd) {
    const struct {
        const char* name;
        TPoint from, to;
        QRect covered; // the pixels the line covers
    } cases[] = {
        {"rightwards", {10, 10}, {20, 10}, QRect(10, 10, 10, 1)},
        {"leftwards", {20, 30}, {10, 30}, QRect(11, 30, 10, 1)},
        {"downwards", {5, 40}, {5, 50}, QRect(5, 40, 1, 10)},
        {"upwards", {7, 60}, {7, 50}, QRect(7, 51, 1, 10)},
        {"diagonal", {100, 10}, {110, 20}, QRect(100, 10, 10, 10)},
        {"no length", {50, 50}, {50, 50}, QRect()},
    };
    for (const auto& c : cases) {
        QImage image = White();
        {
            // The target lives only inside the inner block, so its painting is over before the
            // image is examined.
            TPainterTarget target(image);
            target.MoveTo(c.from.X, c.from.Y);
            target.LineTo(c.to.X, c.to.Y);
            // The pen stops at the end point although that pixel stays unpainted, so a following
            // line starts there and leaves no gap.
            EXPECT_EQ(target.PenPos(), c.to) << c.name;
        }
        EXPECT_EQ(Ink(image), c.covered) << c.name;
    }
    // The diagonal is one pixel per row.
    QImage image = White();
    {
        TPainterTarget target(image);
        target.MoveTo(0, 0);
        target.LineTo(10, 10);
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(At(image, i, i), QColor(Qt::black)) << i;
        // The neighbour to the right must be pure white, which rules out smoothed edges and double
        // steps.
        EXPECT_TRUE(IsWhite(image, i + 1, i)) << i;
    }
    EXPECT_TRUE(IsWhite(image, 10, 10));
}

TEST(PainterTarget, RectangleOutlinesInsideAndFillsWithTheBrush) {
    QImage image = White();
    {
        TPainterTarget target(image);
        target.SetBrush(TBrush{0x0000FF, TBrushStyle::Solid});
        target.Rectangle(50, 60, 30, 80); // corners in any order
    }
    // The corners are sorted to 30..50 by 60..80, and the right and bottom edges are left out: the
    // last column is 49 and the last row 79.
    EXPECT_EQ(Ink(image), QRect(30, 60, 20, 20));
    EXPECT_EQ(At(image, 30, 70), QColor(Qt::black));
    EXPECT_EQ(At(image, 49, 70), QColor(Qt::black));
    EXPECT_EQ(At(image, 40, 60), QColor(Qt::black));
    EXPECT_EQ(At(image, 40, 79), QColor(Qt::black));
    // The outline takes one pixel on each side, so the brush colour begins at 31, 61 and ends at
    // 48, 78.
    EXPECT_EQ(At(image, 31, 61), QColor(Qt::red));
    EXPECT_EQ(At(image, 48, 78), QColor(Qt::red));
}

TEST(PainterTarget, FillRectFillsWithTheBrushOnly) {
    QImage image = White();
    {
        TPainterTarget target(image);
        target.SetBrush(TBrush{0xFF0000, TBrushStyle::Solid});
        target.FillRect({60, 60, 70, 75});
        target.FillRect({90, 60, 80, 75}); // inverted: nothing
    }
    // The right and bottom edges do not belong to the rectangle, so 60..70 by 60..75 gives 10 by
    // 15 pixels, the last at 69, 74. No outline is added although the default pen is set.
    EXPECT_EQ(Ink(image), QRect(60, 60, 10, 15));
    EXPECT_EQ(At(image, 60, 60), QColor(Qt::blue));
    EXPECT_EQ(At(image, 69, 74), QColor(Qt::blue));
}

TEST(PainterTarget, WithoutAPenARectangleFillsOneUnitLess) {
    QImage image = White();
    {
        TPainterTarget target(image);
        target.SetPen(TPen{kBlack, TPenStyle::Clear, 1});
        target.SetBrush(TBrush{0x00FF00, TBrushStyle::Solid});
        target.Rectangle(80, 60, 90, 70);
    }
    // The box from 80 to 90 would be 10 pixels wide with an outline. Without one, the fill stops a
    // pixel earlier on the right and at the bottom, which leaves 9 by 9.
    EXPECT_EQ(Ink(image), QRect(80, 60, 9, 9));
}

TEST(PainterTarget, ClearBrushLeavesTheInside) {
    QImage image = White();
    {
        TPainterTarget target(image);
        // The style decides, not the colour: with a clear brush the green is never used, and
        // FillRect paints nothing at all.
        target.SetBrush(TBrush{0x00FF00, TBrushStyle::Clear});
        target.Rectangle(10, 10, 30, 30);
        target.FillRect({40, 40, 50, 50});
    }
    EXPECT_EQ(Ink(image), QRect(10, 10, 20, 20));
    EXPECT_TRUE(IsWhite(image, 20, 20));
}

TEST(PainterTarget, EllipseStaysInsideItsBox) {
    QImage image = White();
    {
        TPainterTarget target(image);
        target.Ellipse(100, 10, 140, 50);
    }
    // The curve touches all four sides of its box, with columns 100 to 139 and rows 10 to 49, and
    // does not spill over any of them.
    EXPECT_EQ(Ink(image), QRect(100, 10, 40, 40));
    EXPECT_TRUE(IsWhite(image, 120, 30)); // the default brush is white
}

TEST(PainterTarget, WidePensAreCentredOnTheLine) {
    QImage image = White();
    {
        TPainterTarget target(image);
        target.SetPen(TPen{kBlack, TPenStyle::Solid, 3});
        target.MoveTo(20, 50);
        target.LineTo(120, 50);
    }
    const QRect ink = Ink(image);
    // Three rows centred on 50 are 49, 50 and 51. Only the rows are checked, so the shape of the
    // line's ends is left open.
    EXPECT_EQ(ink.top(), 49);
    EXPECT_EQ(ink.bottom(), 51);
}

TEST(PainterTarget, TextOutPlacesTheTopLeftOfTheCell) {
    QImage image = White(300, 80);
    const TFont font("arial", 20);
    {
        TPainterTarget target(image);
        target.SetFont(font);
        target.SetBackgroundMode(TBackgroundMode::Transparent);
        // H has a flat top and nothing below the baseline, so the ink's top and bottom show the
        // cap height and the baseline directly.
        target.TextOut(40, 20, "HHHH");
    }
    const QFontMetricsF metrics(DrawingFont(font));
    const QRect ink = Ink(image);
    // The capital's top lies cap height above the baseline, the baseline ascent below y.
    EXPECT_NEAR(ink.top(), 20 + metrics.ascent() - metrics.capHeight(), 1.0);
    // The bottom is the last inked row, so one is added to get the edge that lies on the baseline.
    EXPECT_NEAR(ink.bottom() + 1, 20 + metrics.ascent(), 1.0);
    EXPECT_GE(ink.left(), 40);
    // The glyph may start a few pixels inside its cell, so the ink need not begin exactly at 40.
    EXPECT_LE(ink.left(), 43);
    EXPECT_LE(ink.right(), 40 + MeasureTextWidth(font, u"HHHH"));
}

TEST(PainterTarget, OpaqueTextPaintsAWhiteCellTransparentTextDoesNot) {
    const TFont font("arial", 12);
    const int width = MeasureTextWidth(font, u"Wend");
    const int height = MeasureTextHeight(font);
    for (TBackgroundMode mode : {TBackgroundMode::Opaque, TBackgroundMode::Transparent}) {
        QImage image(120, 60, QImage::Format_RGB32);
        // On a grey ground a white cell can be seen; on a white one both modes would look the
        // same.
        image.fill(QColor(0xC0, 0xC0, 0xC0));
        {
            TPainterTarget target(image);
            target.SetFont(font);
            target.SetBackgroundMode(mode);
            target.TextOut(20, 10, "Wend");
        }
        int white = 0;
        for (int y = 10; y < 10 + height; ++y)
            for (int x = 20; x < 20 + width; ++x)
                white += IsWhite(image, x, y);
        if (mode == TBackgroundMode::Opaque) {
            // The letters cover part of the cell, so only more than half of it has to be white.
            EXPECT_GT(white, width * height / 2);
            // The pixels just outside the cell on the left, on the right and below keep the grey,
            // so the cell is no larger than the measured text.
            EXPECT_EQ(At(image, 19, 10), QColor(0xC0, 0xC0, 0xC0));
            EXPECT_EQ(At(image, 20 + width, 10), QColor(0xC0, 0xC0, 0xC0));
            EXPECT_EQ(At(image, 20, 10 + height), QColor(0xC0, 0xC0, 0xC0));
        } else {
            EXPECT_EQ(white, 0);
        }
    }
}

TEST(PainterTarget, TextTakesItsColourFromTheFont) {
    QImage image = White(120, 60);
    TFont font("arial", 24);
    font.Style.Bold = true;
    font.Color = 0x0000FF;
    {
        TPainterTarget target(image);
        target.SetFont(font);
        target.TextOut(10, 10, "I");
    }
    const QRect ink = Ink(image);
    // Stops here if nothing was drawn, since an empty rectangle has no centre pixel to look at.
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_EQ(At(image, ink.center().x(), ink.center().y()), QColor(Qt::red));
}

TEST(PainterTarget, MappingScalesAndPensStayOneDevicePixelWide) {
    QImage image = White(264, 204); // a quarter of a landscape page
    {
        TPainterTarget target(image);
        // Four logical units make one device pixel, so the line at y 400 lands on row 100 and the
        // rectangle 400..800 by 40..200 on 100..200 by 10..50.
        target.SetMapping({1056, 816}, {264, 204});
        target.MoveTo(100, 400);
        target.LineTo(900, 400);
        target.SetBrush(TBrush{0x0000FF, TBrushStyle::Solid});
        target.FillRect({400, 40, 800, 200});
    }
    // Scaled like the rest, a pen one unit wide would be a quarter of a pixel. Exactly one black
    // row around row 100 shows that it is neither lost nor doubled.
    int dark = 0;
    for (int y = 90; y < 110; ++y)
        dark += At(image, 150, y) == QColor(Qt::black);
    EXPECT_EQ(dark, 1);
    EXPECT_EQ(At(image, 150, 100), QColor(Qt::black));
    EXPECT_EQ(At(image, 100, 10), QColor(Qt::red));
    EXPECT_EQ(At(image, 199, 49), QColor(Qt::red));
    EXPECT_TRUE(IsWhite(image, 200, 30));
    EXPECT_TRUE(IsWhite(image, 100, 50));
}

TEST(PainterTarget, PicturesAreDrawnAtTheirSizeOrStretched) {
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QImage image = White();
    {
        TPainterTarget target(image);
        // At its own size the 4 by 3 picture covers columns 10 to 13 and rows 20 to 22.
        target.Draw(10, 20, picture);
        // Stretched to 20 by 30, it ends at 69, 49, as the right and bottom edges are again left
        // out.
        target.StretchDraw({50, 20, 70, 50}, picture);
        target.StretchDraw({90, 20, 90, 50}, picture); // no width: nothing
    }
    EXPECT_EQ(At(image, 10, 20), QColor(Qt::green));
    EXPECT_EQ(At(image, 13, 22), QColor(Qt::green));
    EXPECT_TRUE(IsWhite(image, 14, 22));
    EXPECT_EQ(At(image, 69, 49), QColor(Qt::green));
    EXPECT_TRUE(IsWhite(image, 70, 49));
    EXPECT_TRUE(IsWhite(image, 90, 30));
}

TEST(PainterTarget, ArcsRunCounterClockwiseFromStartToEnd) {
    // The upper half of a circle: from the radial at three o'clock round to nine o'clock.
    QImage image = White();
    {
        TPainterTarget target(image);
        target.SetBrush(TBrush{0x0000FF, TBrushStyle::Solid});
        // The box has its centre at 50, 50. The start point 80, 50 lies to its right and the end
        // point 20, 50 to its left. Counter-clockwise on the screen leads over the top, so 50, 35
        // is filled and 50, 65 is not; swapped points would fill the lower half.
        target.Pie(20, 20, 80, 80, 80, 50, 20, 50);
    }
    EXPECT_EQ(At(image, 50, 35), QColor(Qt::red));
    EXPECT_TRUE(IsWhite(image, 50, 65));
    const QRect ink = Ink(image);
    EXPECT_EQ(ink.top(), 20);
    // The closing edge runs along row 50, and one row more is allowed for its outline.
    EXPECT_LE(ink.bottom(), 51);
}

TEST(PainterTarget, ReportsTheDeviceAndKeepsItsStyle) {
    QImage image = White(300, 200);
    TPainterTarget target(image);
    EXPECT_TRUE(target.IsActive());
    EXPECT_EQ(target.ClipRect(), (TRect{0, 0, 300, 200}));
    EXPECT_EQ(target.FontPixelsPerInch(), 96);
    EXPECT_EQ(target.BackgroundMode(), TBackgroundMode::Opaque);
    EXPECT_EQ(target.Pen(), TPen{});
    EXPECT_EQ(target.Brush(), TBrush{});
    const TFont font("courier new", 9);
    target.SetFont(font);
    EXPECT_EQ(target.Font(), font);
    // The target must measure as the free functions do, or text laid out with one would not fit
    // when drawn with the other.
    EXPECT_EQ(target.TextWidth("abc"), MeasureTextWidth(font, u"abc"));
    EXPECT_EQ(target.TextHeight("abc"), MeasureTextHeight(font));
}

TEST(PainterTarget, BorrowedPainterGetsItsStateBack) {
    QImage image = White(100, 100);
    QPainter painter(&image);
    // This window differs from the painter's default of 100 by 100, so a target that merely reset
    // the mapping would be caught, not just one that left its own behind.
    painter.setWindow(0, 0, 50, 50);
    {
        TPainterTarget target(painter);
        target.SetMapping({400, 400}, {100, 100});
    }
    EXPECT_EQ(painter.window(), QRect(0, 0, 50, 50));
}
