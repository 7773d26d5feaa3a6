// The replay's rules, read off the calls a recording target receives.

#include "platform/Progress.h"
#include "platform/Yield.h"
#include "RecordingTarget.h"
#include "render/ImageRegistry.h"
#include "render/VirtCanvas.h"
#include "render/Watermark.h"
#include "SamplePages.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

using namespace vellix;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

void Preview(TVirtCanvas& canvas, TDrawingTarget& target) {
    canvas.DrawPreview(target);
}

// One aspect serves both directions. The default is positive because printed text is left out at
// zero or below, which one test below asks for deliberately.
void Print(TVirtCanvas& canvas, TDrawingTarget& target, TProgressGauge* gauge = nullptr,
           int aspect = 300) {
    canvas.DrawPrinted(target, aspect, aspect, gauge);
}

// Keeps the progress value seen at each notification, so a test can check the whole sequence and
// not just where the gauge ended.
struct LoggingGauge : TProgressGauge {
    std::vector<int> shown;
    void Changed() override { shown.push_back(Progress()); }
};

// Counts yields for as long as it lives. The handler holds a pointer to this object, so the object
// must stay where it was built, and the destructor removes the handler before the pointer goes
// stale.
struct YieldCounter {
    int count = 0;
    YieldCounter() {
        SetYieldHandler([this] { ++count; });
    }
    ~YieldCounter() { SetYieldHandler({}); }
};

TFont Font(const char* name, int points) {
    return TFont(QString::fromLatin1(name), points);
}

} // namespace

TEST(CanvasReplay, CallsFollowTheRecordingOrder) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    canvas.SetPen(TPen{0x0000FF, TPenStyle::Solid, 2});
    canvas.MoveTo(10, 20);
    canvas.LineTo(30, 20);
    canvas.SetBrush(TBrush{0xC0C0C0, TBrushStyle::Solid});
    canvas.FillRect(1, 2, 3, 4);
    canvas.SetTransparent();
    canvas.Rectangle(5, 6, 7, 8);
    canvas.Ellipse(1, 1, 9, 9);
    canvas.RoundRect(1, 2, 3, 4, 5, 6);
    canvas.Arc(1, 2, 3, 4, 5, 6, 7, 8);
    canvas.Chord(1, 2, 3, 4, 5, 6, 7, 8);
    canvas.Pie(8, 7, 6, 5, 4, 3, 2, 1);
    // Setting the pen position is replayed as a plain MoveTo, so the expected list ends with a
    // second MoveTo.
    canvas.SetPenPos(4, 4);
    canvas.SetOpaque();
    // The clip rectangle has the size of the page, which makes the mapping one to one.
    TRecordingTarget target({0, 0, 1056, 816});
    Preview(canvas, target);
    // The full list is compared, so an extra call fails as well. No SetFont appears, since nothing
    // here draws text.
    EXPECT_THAT(target.Calls(),
                ElementsAre("SetMapping(1056,816,1056,816)", "SetPen(0x0000FF,0,2)",
                            "MoveTo(10,20)", "LineTo(30,20)", "SetBrush(0xC0C0C0,0)",
                            "FillRect(1,2,3,4)", "SetBackgroundMode(Transparent)",
                            "Rectangle(5,6,7,8)", "Ellipse(1,1,9,9)", "RoundRect(1,2,3,4,5,6)",
                            "Arc(1,2,3,4,5,6,7,8)", "Chord(1,2,3,4,5,6,7,8)",
                            "Pie(8,7,6,5,4,3,2,1)", "MoveTo(4,4)", "SetBackgroundMode(Opaque)"));
}

TEST(CanvasReplay, AnEmptyPageReplaysNothing) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    TRecordingTarget target;
    LoggingGauge gauge;
    // A value left over from earlier work, to show that printing resets the gauge even when there
    // are no records to step through.
    gauge.SetProgress(40);
    Print(canvas, target, &gauge);
    // The mapping is set before the records are looked at, so it is sent for an empty page too.
    EXPECT_THAT(target.Calls(), ElementsAre("SetMapping(1056,816,1056,816)"));
    EXPECT_EQ(gauge.MaxValue(), 0);
    EXPECT_EQ(gauge.Progress(), 0);
}

// The page is mapped onto the clip rectangle, and a factor above one enlarges its own axis: with 2
// and 3, 528 x 408 becomes 1056 x 1224. Factors of 0 and 1 both leave the size as it is.
TEST(CanvasReplay, MapsThePageOntoTheTargetRectangle) {
    const struct {
        const char* name;
        bool scale;
        int scaleX, scaleY;
        const char* mapping; // empty: none
    } cases[] = {
        {"preview", true, 0, 0, "SetMapping(1056,816,528,408)"},
        {"factors of one", true, 1, 1, "SetMapping(1056,816,528,408)"},
        {"viewport doubled", true, 2, 3, "SetMapping(1056,816,1056,1224)"},
        {"one factor only", true, 2, 0, "SetMapping(1056,816,1056,408)"},
        {"unscaled", false, 0, 0, ""},
    };
    for (const auto& c : cases) {
        TVirtCanvas canvas;
        test::SetUpPage(canvas);
        canvas.LineTo(1, 1);
        TRecordingTarget target({0, 0, 528, 408});
        canvas.DrawToCanvas(target, {.Scale = c.scale, .ScaleX = c.scaleX, .ScaleY = c.scaleY});
        const QStringList mappings = target.CallsOf("SetMapping");
        // Looks at the first character: an empty string stands for a replay that must not touch
        // the target's mapping.
        if (*c.mapping)
            EXPECT_THAT(mappings, ElementsAre(c.mapping)) << c.name;
        else
            EXPECT_THAT(mappings, IsEmpty()) << c.name;
    }
}

// The first printing stores the printer's clip rectangle in the canvas, and later printings map
// onto the stored one. For a page of 11 by 8.5 inches at 300 dots per inch that is 3300 x 2550.
TEST(CanvasReplay, PrintingMeasuresTheClipRectangleOnceAndKeepsIt) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    TRecordingTarget printer({0, 0, 3300, 2550});
    Print(canvas, printer);
    EXPECT_EQ(canvas.PrintRect(), (TRect{0, 0, 3300, 2550}));
    EXPECT_THAT(printer.CallsOf("SetMapping"), ElementsAre("SetMapping(1056,816,3300,2550)"));

    // A kept rectangle wins over another printer's clip rectangle.
    TRecordingTarget other({0, 0, 6600, 5100});
    Print(canvas, other);
    EXPECT_THAT(other.CallsOf("SetMapping"), ElementsAre("SetMapping(1056,816,3300,2550)"));
    EXPECT_EQ(canvas.PrintRect(), (TRect{0, 0, 3300, 2550}));

    // The preview always takes its own clip rectangle and keeps nothing.
    TVirtCanvas preview;
    test::SetUpPage(preview);
    Preview(preview, other);
    EXPECT_EQ(preview.PrintRect(), TRect{});
}

TEST(CanvasReplay, PrintingStepsTheGaugeThroughTheRecords) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    for (int i = 0; i < 4; ++i)
        canvas.LineTo(i, i);
    TRecordingTarget target;
    LoggingGauge gauge;
    Print(canvas, target, &gauge);
    EXPECT_EQ(gauge.MaxValue(), 4);
    EXPECT_THAT(gauge.shown, ElementsAre(0, 1, 2, 3, 4, 0)); // range, steps, back to 0

    LoggingGauge untouched;
    // Seven is neither the 0 a finished run leaves nor a step of this four-record page, so any use
    // of the gauge would show.
    untouched.SetProgress(7);
    Preview(canvas, target);
    // A gauge handed to a replay that is not a printing is ignored: the progress set above and the
    // maximum of 100 both stay.
    canvas.DrawToCanvas(target, {.Gauge = &untouched});
    EXPECT_EQ(untouched.Progress(), 7);
    EXPECT_EQ(untouched.MaxValue(), 100);
}

TEST(CanvasReplay, YieldsBeforeEveryRecordAfterEveryGaugeStepAndBeforeEveryText) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    canvas.LineTo(1, 1);
    canvas.TextOut(1, 1, "a");
    canvas.TextOut(1, 1, "b");
    TRecordingTarget target;
    {
        // The inner block ends this counter's life, and with it its handler, before the next one
        // is installed.
        YieldCounter yields;
        Preview(canvas, target);
        // Three records give three yields, and each of the two texts adds one: five.
        EXPECT_EQ(yields.count, 3 + 2);
    }
    {
        YieldCounter yields;
        LoggingGauge gauge;
        Print(canvas, target, &gauge);
        // With a gauge each record yields twice, before it is drawn and after the step, and the
        // texts add their two: eight.
        EXPECT_EQ(yields.count, 2 * 3 + 2);
    }
}

// The reduction stops at one point, because a further step would ask for size zero. The position
// and the recorded font do not change.
TEST(CanvasReplay, TextIsDrawnOnePointSmallerDownToOnePoint) {
    const struct {
        int points;
        int drawnPoints;
    } cases[] = {{10, 9}, {12, 11}, {2, 1}, {1, 1}};
    for (const auto& c : cases) {
        TVirtCanvas canvas;
        test::SetUpPage(canvas);
        canvas.SetFont(Font("arial", c.points));
        canvas.TextOut(5, 6, "End If");
        TRecordingTarget target;
        Preview(canvas, target);
        TFont drawn("arial", c.drawnPoints);
        EXPECT_THAT(target.CallsOf("SetFont"),
                    ElementsAre("SetFont(" + TRecordingTarget::Describe(drawn) + ")"))
            << c.points;
        EXPECT_THAT(target.CallsOf("TextOut"), ElementsAre("TextOut(5,6,End If)"));
    }
}

TEST(CanvasReplay, PrintedTextTakesThePrintFontHeightPlusOne) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    TFont font = Font("courier new", 8); // height -11
    font.Style.Bold = true;
    canvas.SetFont(font);
    canvas.TextOut(5, 6, "Loop");
    TRecordingTarget printer({0, 0, 3300, 2550}, 300);
    Print(canvas, printer);
    const QStringList fonts = printer.CallsOf("SetFont");
    // Checked before the second call is read below.
    ASSERT_EQ(fonts.size(), 2);
    TFont printed = font;
    // Negative heights grow towards zero, so adding one makes the text smaller: -11 + 1 = -10.
    printed.SetHeight(-10);
    EXPECT_EQ(fonts[1], "SetFont(" + TRecordingTarget::Describe(printed) + ")");
    EXPECT_THAT(printer.CallsOf("TextOut"), ElementsAre("TextOut(5,6,Loop)"));
    // The replay follows the font record on its own copy; the canvas keeps the print font
    // height InitObject gave it (arial 10).
    EXPECT_EQ(canvas.PrintFontHeight(), -13);
}

TEST(CanvasReplay, PrintingWithoutPositiveAspectsDrawsEverythingButText) {
    for (int aspect : {0, -1}) {
        TVirtCanvas canvas;
        test::SetUpPage(canvas);
        canvas.TextOut(1, 1, "lost");
        canvas.Rectangle(1, 2, 3, 4);
        // A watermark does not depend on the aspects, so it must survive where the ordinary text
        // is dropped.
        canvas.WatermarkText("draft", 900, 700, 40, 30);
        TRecordingTarget printer;
        Print(canvas, printer, nullptr, aspect);
        // The prefix with the coordinates picks out the ordinary text, while the bare name further
        // down also finds the watermark.
        EXPECT_THAT(printer.CallsOf("TextOut(1,1"), IsEmpty()) << aspect;
        EXPECT_THAT(printer.CallsOf("Rectangle"), ElementsAre("Rectangle(1,2,3,4)"));
        EXPECT_EQ(printer.CallsOf("TextOut").size(), 1) << "the watermark is drawn";
    }
}

TEST(CanvasReplay, ThumbnailsSetTextInSmallFonts) {
    // A page 1056 wide replayed 20 pixels wide is at scale 0.0189...
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    const TFont ten = Font("arial", 10);
    canvas.SetFont(ten);
    canvas.TextOut(5, 6, "Next i");
    TRecordingTarget thumbnail({0, 0, 20, 15});
    Preview(canvas, thumbnail);
    const QStringList fonts = thumbnail.CallsOf("SetFont");
    // Two calls are expected: the substitute for the text, then the font the target had before the
    // replay.
    ASSERT_EQ(fonts.size(), 2);
    EXPECT_TRUE(fonts[0].startsWith("SetFont(Small Fonts,0,0pt,")) << fonts[0].toStdString();
    EXPECT_EQ(fonts[1], "SetFont(" + TRecordingTarget::Describe(TFont()) + ")")
        << "the target's own font comes back";
    // The substitution belongs to the replay and must not leak into the canvas's running font.
    EXPECT_EQ(canvas.Font(), ten);
}

TEST(CanvasReplay, NoSmallFontsFromAScaleOfTwoHundredths) {
    TVirtCanvas canvas;
    // The page is set up by hand at a width of 1000, because the usual 1056 gives no whole target
    // width at exactly 0.02.
    canvas.InitObject(1000, 800, nullptr, TPen{}, nullptr);
    canvas.SetPageRect({0, 0, 1000, 800});
    canvas.SetFont(Font("arial", 10));
    canvas.TextOut(5, 6, "Next i");
    TRecordingTarget atLimit({0, 0, 20, 16}); // exactly 0.02
    Preview(canvas, atLimit);
    EXPECT_THAT(atLimit.CallsOf("SetFont"),
                ElementsAre("SetFont(" + TRecordingTarget::Describe(Font("arial", 9)) + ")"));
    // 19 / 1000 is 0.019, just under the limit. The height still gives 16 / 800 = 0.02, so the
    // width alone brings on the small font.
    TRecordingTarget below({0, 0, 19, 16});
    Preview(canvas, below);
    EXPECT_TRUE(below.CallsOf("SetFont")[0].startsWith("SetFont(Small Fonts"));
}

TEST(CanvasReplay, PrintingNeverSubstitutesSmallFonts) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    canvas.SetFont(Font("arial", 10));
    canvas.TextOut(5, 6, "x");
    // 10 / 1056 is about 0.0095, far below the limit at which a preview would switch fonts.
    TRecordingTarget tiny({0, 0, 10, 8});
    Print(canvas, tiny);
    for (const QString& call : tiny.CallsOf("SetFont"))
        EXPECT_FALSE(call.contains("Small Fonts"));
}

// Font records do not call the target by themselves; the font is sent when a text needs it. That
// is why the two records after the text produce no SetFont of their own.
TEST(CanvasReplay, ReplayStartsFromTheRunningStyleAndLeavesTheLastOne) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    canvas.TextOut(1, 1, "before any font record");
    canvas.SetFont(Font("courier new", 12));
    canvas.SetFont(Font("times new roman", 14));
    TRecordingTarget target;
    Preview(canvas, target);
    // The first text is drawn in the font the recording ended with.
    EXPECT_THAT(
        target.CallsOf("SetFont"),
        ElementsAre("SetFont(" + TRecordingTarget::Describe(Font("times new roman", 13)) + ")"));
    EXPECT_EQ(canvas.Font().Name, "times new roman");
}

// A replay must neither use up the records nor leave its last style behind, or the second run
// would start from something else than the first.
TEST(CanvasReplay, ReplayingTwiceGivesTheSameCallsAndLeavesTheRecords) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    test::RecordShowcase(canvas);
    const int count = canvas.Count();
    TRecordingTarget first;
    Preview(canvas, first);
    TRecordingTarget second;
    Preview(canvas, second);
    EXPECT_EQ(first.Calls(), second.Calls());
    EXPECT_EQ(canvas.Count(), count);
}

TEST(CanvasReplay, ImagesAreDrawnByNameAndUnknownNamesAreSkipped) {
    // The image registry is shared by the whole process, so it is emptied before and after to keep
    // images of other tests out and this one from staying.
    ClearImages();
    // The size 12 x 8 comes back as the last two numbers of the draw calls, which shows that the
    // registered image was used.
    QImage arrow(12, 8, QImage::Format_RGB32);
    arrow.fill(Qt::black);
    RegisterImage(arrow, "NEXTLINE_3");
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    canvas.DrawImage(1, 2, "NEXTLINE_3");
    canvas.DrawImage(1, 2, "NOT_THERE");
    canvas.StretchDrawImage(1, 2, 30, 40, "NEXTLINE_3");
    canvas.StretchDrawImage(1, 2, 30, 40, "");
    canvas.StretchDrawImage(1, 2, 30, 40, "NOT_THERE");
    canvas.LineTo(5, 5);
    TRecordingTarget target;
    Preview(canvas, target);
    // Of the five image records the two with a known name are drawn. The line at the end shows
    // that a missing or empty name skips its own record and does not stop the replay.
    EXPECT_THAT(target.Calls(), ElementsAre("SetMapping(1056,816,1056,816)", "Draw(1,2,12,8)",
                                            "StretchDraw(1,2,30,40,12,8)", "LineTo(5,5)"));
    ClearImages();
}

TEST(CanvasReplay, EveryTextIsDrawnInItsOwnFontWhateverWasDrawnBetween) {
    // The drawn font goes to the target once for a run of texts in it, and again after
    // anything else set the target's font: a watermark, another font record, a printed text
    // at its print height.
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    const TFont code = Font("courier new", 10);
    const TFont head = Font("arial", 12);
    canvas.SetFont(code);
    canvas.TextOut(1, 1, "a");
    canvas.TextOut(1, 2, "b");
    // Placed between two texts of the same font: the rotated font it sets means that the next text
    // has to send its own again.
    canvas.WatermarkText("mark", 986, 744, 35, 36);
    canvas.TextOut(1, 3, "c");
    canvas.SetFont(head);
    canvas.TextOut(1, 4, "d");
    canvas.SetFont(code);
    canvas.TextOut(1, 5, "e");
    const QString codeDrawn = TRecordingTarget::Describe(TVirtCanvas::DrawnTextFont(code));
    const QString headDrawn = TRecordingTarget::Describe(TVirtCanvas::DrawnTextFont(head));

    // Walks through the calls, remembers the font set last and notes it at each text. The
    // coordinate prefix leaves the watermark out. A rotated font is kept with its angle, so a text
    // drawn in it by mistake could not match a plain description.
    const auto fontOfEachText = [](const QStringList& calls) {
        QStringList fonts;
        QString current;
        for (const QString& call : calls) {
            if (call.startsWith("SetFont(") || call.startsWith("SetRotatedFont("))
                current = call.mid(call.indexOf('(') + 1).section(')', 0, 0);
            if (call.startsWith("TextOut(1,")) fonts << current;
        }
        return fonts;
    };
    // The second round uses a new target, so a font remembered from the first replay must not make
    // the canvas skip a SetFont.
    for (int twice = 0; twice < 2; ++twice) {
        TRecordingTarget target;
        target.SetFixedMetrics(17, 46);
        Preview(canvas, target);
        EXPECT_THAT(fontOfEachText(target.Calls()),
                    ElementsAre(codeDrawn, codeDrawn, codeDrawn, headDrawn, codeDrawn));
    }

    TRecordingTarget printer;
    Print(canvas, printer);
    const QStringList printed = fontOfEachText(printer.Calls());
    ASSERT_EQ(printed.size(), 5);
    // The four texts in the code font must come out alike, although a watermark and another font
    // stand between them. The one at index 3 has the other font.
    for (int i : {0, 1, 2, 4})
        EXPECT_EQ(printed[i], printed[0]) << i;
    EXPECT_NE(printed[3], printed[0]);
}

TEST(CanvasReplay, AWatermarkIsGreyRotatedPlacedAndLeavesTheFontAsItWas) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    const TFont code = Font("courier new", 10);
    canvas.SetFont(code);
    canvas.WatermarkText("thornquell", 986, 744, 35, 36);
    TRecordingTarget target;
    // With 17 for each character the ten letters measure 170, the width given to PlaceWatermark
    // below; 46 is the text height.
    target.SetFixedMetrics(17, 46);
    Preview(canvas, target);

    const TFont mark = WatermarkFont();
    EXPECT_EQ(mark.Height(), 41);
    EXPECT_EQ(mark.Color, 0xC0C0C0u);
    const TWatermarkPlacement place = PlaceWatermark(986, 744, 35, 36, 816, 170, 46, 41);
    EXPECT_EQ(place.Angle, 37);
    // The target takes the angle in tenths of a degree, so 37 becomes 370. Afterwards the running
    // font is put back at its full size, not one point smaller as for a drawn text.
    EXPECT_THAT(target.Calls(),
                ElementsAre("SetMapping(1056,816,1056,816)",
                            "SetRotatedFont(" + TRecordingTarget::Describe(mark) + ",370)",
                            QStringLiteral("TextOut(%1,%2,thornquell)").arg(place.X).arg(place.Y),
                            "SetFont(" + TRecordingTarget::Describe(code) + ")"));
    // Record 0 is the font, so the watermark is record 1. It keeps the numbers it was given; the
    // placement is worked out at each replay.
    EXPECT_EQ(canvas.View(1).Text, "thornquell");
    EXPECT_EQ(canvas.View(1).X1, 986);
}

// The font and the position are given in page units and the mapping does the enlarging, so the
// calls must not vary with the resolution.
TEST(CanvasReplay, AWatermarkIsTheSameSizeInThePreviewAndOnAnyPrinter) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    canvas.WatermarkText("thornquell", 986, 744, 35, 36);
    QStringList seen;
    for (int dpi : {96, 300, 1200}) {
        // An 11 by 8.5 inch sheet in whole numbers: 17 * 96 / 2 is 816, and at 300 dots per inch
        // the height is 2550.
        TRecordingTarget device({0, 0, 11 * dpi, 17 * dpi / 2}, dpi);
        if (dpi == 96)
            Preview(canvas, device);
        else
            Print(canvas, device);
        // The list alternates font and text, so even indexes hold fonts and odd ones texts: 0 and
        // 1 for the preview, 2 and 3 for 300 dots per inch, 4 and 5 for 1200.
        seen.append(device.CallsOf("SetRotatedFont").value(0));
        seen.append(device.CallsOf("TextOut").value(0));
    }
    EXPECT_EQ(seen[0], seen[2]);
    EXPECT_EQ(seen[0], seen[4]);
    EXPECT_EQ(seen[1], seen[3]);
    EXPECT_EQ(seen[1], seen[5]);
}

namespace {

// Everything a replay could disturb: each record with its snapshot, the running style, the
// print font height, the sizes and the print rectangle, one line each.
std::string StateOf(const TVirtCanvas& canvas) {
    QStringList state;
    for (int i = 0; i < canvas.Count(); ++i) {
        const TRecordView v = canvas.View(i);
        // The text is put in last, because each arg call replaces the lowest marker left in the
        // string: a percent sign in the recorded text can then no longer be taken for one.
        QString line = QStringLiteral("%1 %2,%3,%4,%5 %6,%7,%8,%9 '%10'")
                           .arg(int(v.Kind))
                           .arg(v.X1)
                           .arg(v.X2)
                           .arg(v.X3)
                           .arg(v.X4)
                           .arg(v.Y1)
                           .arg(v.Y2)
                           .arg(v.Y3)
                           .arg(v.Y4)
                           .arg(v.Text);
        // A record need not carry a font, pen or brush. Each one present adds its own part to the
        // line, so a snapshot that appears or vanishes shows up as a difference.
        if (v.Font) line += " font " + TRecordingTarget::Describe(*v.Font);
        if (v.Pen)
            line += QStringLiteral(" pen %1,%2,%3")
                        .arg(v.Pen->Color)
                        .arg(int(v.Pen->Style))
                        .arg(v.Pen->Width);
        if (v.Brush)
            line += QStringLiteral(" brush %1,%2").arg(v.Brush->Color).arg(int(v.Brush->Style));
        state.append(line);
    }
    state.append("running font " + TRecordingTarget::Describe(canvas.Font()) + " " +
                 QString::number(canvas.Font().PixelsPerInch));
    state.append(QStringLiteral("running pen %1,%2,%3")
                     .arg(canvas.Pen().Color)
                     .arg(int(canvas.Pen().Style))
                     .arg(canvas.Pen().Width));
    state.append(QStringLiteral("running brush %1,%2")
                     .arg(canvas.Brush().Color)
                     .arg(int(canvas.Brush().Style)));
    state.append(QStringLiteral("print font height %1").arg(canvas.PrintFontHeight()));
    state.append(QStringLiteral("size %1 x %2").arg(canvas.Width()).arg(canvas.Height()));
    const TRect& page = canvas.PageRect();
    const TRect& print = canvas.PrintRect();
    state.append(QStringLiteral("page %1,%2,%3,%4")
                     .arg(page.Left)
                     .arg(page.Top)
                     .arg(page.Right)
                     .arg(page.Bottom));
    // The printing test below rewrites this line by its wording, so both have to change together.
    state.append(QStringLiteral("print %1,%2,%3,%4")
                     .arg(print.Left)
                     .arg(print.Top)
                     .arg(print.Right)
                     .arg(print.Bottom));
    return state.join(u'\n').toStdString();
}

// A page whose running style at the end differs from every style on the way, with text
// before its first font record and text at a set height.
void RecordRestlessPage(TVirtCanvas& canvas) {
    test::SetUpPage(canvas);
    canvas.TextOut(10, 10, "before any font record");
    canvas.SetFont(Font("courier new", 8));
    canvas.SetPen(TPen{0x0000FF, TPenStyle::Dash, 1});
    canvas.SetBrush(TBrush{0x00FF00, TBrushStyle::Cross});
    canvas.TextOut(10, 30, "courier");
    // Changes the height without a whole new font, so the replay also meets a text at a height
    // that came from no point size.
    canvas.SetFontHeight(-40);
    canvas.TextOut(10, 60, "forty high");
    canvas.WatermarkText("draft", 986, 744, 35, 36);
    test::RecordShowcase(canvas);
    // The closing style matches none of the earlier ones, so a replay that left the canvas in the
    // middle of the page's styles would be noticed.
    TFont last = Font("times new roman", 9);
    last.Style.Italic = true;
    canvas.SetFont(last);
    canvas.SetPen(TPen{0x123456, TPenStyle::Dot, 1});
    canvas.SetBrush(TBrush{0x654321, TBrushStyle::Horizontal});
}

} // namespace

TEST(CanvasReplay, AReplayOfAnyKindLeavesTheRecordingExactlyAsItWas) {
    TVirtCanvas canvas;
    RecordRestlessPage(canvas);
    // Taken before any replay; the state after each one is compared with this text.
    const std::string recorded = StateOf(canvas);
    const struct {
        const char* what;
        TRect clip;
        std::function<void(TDrawingTarget&)> replay;
    } replays[] = {
        {"preview", {0, 0, 1056, 816}, [&](TDrawingTarget& t) { Preview(canvas, t); }},
        {"thumbnail", {0, 0, 20, 15}, [&](TDrawingTarget& t) { Preview(canvas, t); }},
        {"unscaled",
         {0, 0, 1056, 816},
         [&](TDrawingTarget& t) { canvas.DrawToCanvas(t, {.Scale = false}); }},
    };
    for (const auto& r : replays) {
        TRecordingTarget target(r.clip);
        r.replay(target);
        EXPECT_EQ(StateOf(canvas), recorded) << r.what;
    }
    // Printing keeps the rectangle it measured, as the printing rule says, and nothing else.
    TRecordingTarget printer({0, 0, 3300, 2550}, 300);
    LoggingGauge gauge;
    Print(canvas, printer, &gauge);
    std::string printed = recorded;
    // The 13 characters of "print 0,0,0,0" give way to the measured rectangle. The search runs
    // from the end, where StateOf puts that line. It relies on the canvas not having been printed
    // before, since the previews above keep no rectangle.
    printed.replace(printed.rfind("print 0,0,0,0"), 13, "print 0,0,3300,2550");
    EXPECT_EQ(StateOf(canvas), printed);
    // A larger printer, to show that the stored rectangle and the rest of the state stay as the
    // first printing left them.
    TRecordingTarget again({0, 0, 6600, 5100}, 600);
    Print(canvas, again, &gauge);
    EXPECT_EQ(StateOf(canvas), printed);
    TRecordingTarget textless({0, 0, 6600, 5100}, 600);
    // Zero aspects take the path that leaves the ordinary text out, which must restore the state
    // just as well.
    canvas.DrawPrinted(textless, 0, 0);
    EXPECT_EQ(StateOf(canvas), printed) << "printing without aspects";
    // And the preview once more after printing.
    TRecordingTarget preview;
    Preview(canvas, preview);
    EXPECT_EQ(StateOf(canvas), printed);
}

TEST(CanvasReplay, DuringAReplayTheCanvasStillMeasuresWithTheRecordingsStyle) {
    // A yield runs whatever is pending, which may measure text on this very canvas.
    TVirtCanvas canvas;
    RecordRestlessPage(canvas);
    // The style the recording ended with. It must be visible from outside even while the replay is
    // working through other fonts.
    const TFont font = canvas.Font();
    const int width = canvas.TextWidth("Private Sub");
    int checks = 0;
    // The checks run in the middle of the replays, between records and before texts, where a style
    // borrowed from the canvas would be seen.
    SetYieldHandler([&] {
        ++checks;
        EXPECT_EQ(canvas.Font(), font);
        EXPECT_EQ(canvas.TextWidth("Private Sub"), width);
    });
    TRecordingTarget thumbnail({0, 0, 20, 15});
    Preview(canvas, thumbnail);
    TRecordingTarget printer({0, 0, 3300, 2550}, 300);
    Print(canvas, printer);
    // The handler refers to locals of this test and must be gone before they are.
    SetYieldHandler({});
    // Every record yields at least once in a replay, and texts yield again. A smaller number would
    // mean that the checks above had hardly run.
    EXPECT_GT(checks, canvas.Count());
}

TEST(CanvasReplay, PrintingAPageAgainDrawsItAlikeWhateverWasReplayedBetween) {
    // The text before the first font record is printed at the print font height the
    // recording left, every time: not at the last height an earlier replay went through.
    TVirtCanvas canvas;
    // This page opens with a text that has no font record before it, the one text whose print
    // height depends on what the canvas holds when the replay starts.
    RecordRestlessPage(canvas);
    TRecordingTarget first({0, 0, 3300, 2550}, 300);
    Print(canvas, first);
    // A preview goes through all the fonts of the page, so any height it left behind would change
    // the second printing.
    TRecordingTarget preview;
    Preview(canvas, preview);
    TRecordingTarget second({0, 0, 3300, 2550}, 300);
    Print(canvas, second);
    EXPECT_EQ(first.Calls(), second.Calls());
    // The name and the slant come from the running font, but the height from the print font
    // height: -13 + 1 = -12.
    TFont opening = Font("times new roman", 9);
    opening.Style.Italic = true;
    opening.SetHeight(-13 + 1);
    EXPECT_EQ(first.CallsOf("SetFont").value(1),
              "SetFont(" + TRecordingTarget::Describe(opening) + ")");
}

TEST(CanvasReplay, AReplayOnAnotherThreadThanTheApplicationsDoesNotYield) {
    // A PDF may be written on a thread of its own while the layout goes on; events belong
    // to the application's thread.
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    canvas.TextOut(10, 10, QStringLiteral("Private Sub"));
    // Installed on the test's own thread, which here counts as the application's.
    const YieldCounter yields;
    // The thread draws on a target of its own and shares only the canvas, which nothing else uses
    // until the join.
    std::thread writer([&] {
        TRecordingTarget target({0, 0, 1056, 816});
        canvas.DrawPreview(target);
    });
    // The counter is a plain integer, so it is read after the other thread has ended.
    writer.join();
    EXPECT_EQ(yields.count, 0);
    TRecordingTarget target({0, 0, 1056, 816});
    // The same call on this thread does yield, so the zero above is due to the thread and not to a
    // page without records or a missing handler.
    canvas.DrawPreview(target);
    EXPECT_GT(yields.count, 0) << "the application's own thread still yields";
}
