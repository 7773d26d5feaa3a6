/*
 * Records operations on a canvas and reads them back through View, Records and the running style,
 * without painting a picture. Together the tests pin down the record format: which fields each
 * kind fills, that styles and texts are kept as they were when recorded, how coordinates are
 * limited, and how much memory a page may take. Most of them start from SetUpPage, which leaves
 * the canvas with no records, so record 0 is the first operation of the test itself.
 */
#include "render/VirtCanvas.h"

#include "platform/drawing/TextMeasure.h"
#include "SamplePages.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>

using namespace vellix;

namespace {
// All x values come first and then all y values, while the drawing calls take them in pairs:
// Arc(1, 2, 3, 4, 5, 6, 7, 8) is expected as 1, 3, 5, 7 and 2, 4, 6, 8. Fields a kind does not use
// are expected to be 0.
struct Expected {
    TRecordKind kind;
    int x1, x2, x3, x4, y1, y2, y3, y4;
    const char* text;
};
} // namespace

TEST(VirtCanvas, EachOperationFillsTheFieldsOfItsKind) {
    const struct {
        const char* name;
        // Has to add exactly one record, since the loop below checks the count and then looks at
        // record 0.
        std::function<void(TVirtCanvas&)> record;
        Expected expected;
    } cases[] = {
        {"TextOut",
         [](TVirtCanvas& c) { c.TextOut(10, 20, "Dim x"); },
         {TRecordKind::TextOut, 10, 0, 0, 0, 20, 0, 0, 0, "Dim x"}},
        {"LineTo",
         [](TVirtCanvas& c) { c.LineTo(3, 4); },
         {TRecordKind::LineTo, 3, 0, 0, 0, 4, 0, 0, 0, ""}},
        {"MoveTo",
         [](TVirtCanvas& c) { c.MoveTo(5, 6); },
         {TRecordKind::MoveTo, 5, 0, 0, 0, 6, 0, 0, 0, ""}},
        {"SetPenPos",
         [](TVirtCanvas& c) { c.SetPenPos(7, 8); },
         {TRecordKind::SetPenPos, 7, 0, 0, 0, 8, 0, 0, 0, ""}},
        {"Arc",
         [](TVirtCanvas& c) { c.Arc(1, 2, 3, 4, 5, 6, 7, 8); },
         {TRecordKind::Arc, 1, 3, 5, 7, 2, 4, 6, 8, ""}},
        {"Chord",
         [](TVirtCanvas& c) { c.Chord(1, 2, 3, 4, 5, 6, 7, 8); },
         {TRecordKind::Chord, 1, 3, 5, 7, 2, 4, 6, 8, ""}},
        {"Pie",
         [](TVirtCanvas& c) { c.Pie(1, 2, 3, 4, 5, 6, 7, 8); },
         {TRecordKind::Pie, 1, 3, 5, 7, 2, 4, 6, 8, ""}},
        {"Rectangle",
         [](TVirtCanvas& c) { c.Rectangle(1, 2, 3, 4); },
         {TRecordKind::Rectangle, 1, 3, 0, 0, 2, 4, 0, 0, ""}},
        {"Ellipse",
         [](TVirtCanvas& c) { c.Ellipse(1, 2, 3, 4); },
         {TRecordKind::Ellipse, 1, 3, 0, 0, 2, 4, 0, 0, ""}},
        {"FillRect",
         [](TVirtCanvas& c) { c.FillRect(1, 2, 3, 4); },
         {TRecordKind::FillRect, 1, 3, 0, 0, 2, 4, 0, 0, ""}},
        {"RoundRect",
         [](TVirtCanvas& c) { c.RoundRect(1, 2, 3, 4, 5, 6); },
         {TRecordKind::RoundRect, 1, 3, 5, 0, 2, 4, 6, 0, ""}},
        {"DrawImage",
         [](TVirtCanvas& c) { c.DrawImage(9, 10, "NEXTLINE_2"); },
         {TRecordKind::DrawImage, 9, 0, 0, 0, 10, 0, 0, 0, "NEXTLINE_2"}},
        // The second corner of a stretched picture is kept in X3, Y3.
        {"StretchDrawImage",
         [](TVirtCanvas& c) { c.StretchDrawImage(1, 2, 30, 40, "WATERMARK"); },
         {TRecordKind::StretchDrawImage, 1, 0, 30, 0, 2, 0, 40, 0, "WATERMARK"}},
        {"SetTransparent",
         [](TVirtCanvas& c) { c.SetTransparent(); },
         {TRecordKind::SetTransparent, 0, 0, 0, 0, 0, 0, 0, 0, ""}},
        {"SetOpaque",
         [](TVirtCanvas& c) { c.SetOpaque(); },
         {TRecordKind::SetOpaque, 0, 0, 0, 0, 0, 0, 0, 0, ""}},
        {"WatermarkText",
         [](TVirtCanvas& c) { c.WatermarkText("draft", 900, 700, 40, 30); },
         {TRecordKind::WatermarkText, 900, 40, 0, 0, 700, 30, 0, 0, "draft"}},
    };
    for (const auto& c : cases) {
        // A fresh canvas for each case keeps records and running styles from carrying over into
        // the next.
        TVirtCanvas canvas;
        test::SetUpPage(canvas);
        c.record(canvas);
        ASSERT_EQ(canvas.Count(), 1) << c.name;
        const TRecordView view = canvas.View(0);
        const Expected& e = c.expected;
        EXPECT_EQ(view.Kind, e.kind) << c.name;
        // The kind is read both from the decoded view and from the stored record, so the two ways
        // of asking cannot drift apart.
        EXPECT_EQ(KindOf(canvas.Records()[0]), e.kind) << c.name;
        EXPECT_EQ((std::array{view.X1, view.X2, view.X3, view.X4}),
                  (std::array{e.x1, e.x2, e.x3, e.x4}))
            << c.name;
        EXPECT_EQ((std::array{view.Y1, view.Y2, view.Y3, view.Y4}),
                  (std::array{e.y1, e.y2, e.y3, e.y4}))
            << c.name;
        // A kind without text may give a null or an empty string; QString treats the two as equal.
        EXPECT_EQ(view.Text, QString::fromLatin1(e.text)) << c.name;
        // None of the cases sets a style, so a pointer here would mean a view that mixes up its
        // kinds.
        EXPECT_EQ(view.Font, nullptr) << c.name;
        EXPECT_EQ(view.Pen, nullptr) << c.name;
        EXPECT_EQ(view.Brush, nullptr) << c.name;
    }
}

// The four checks are spread from the first kind to the watermark, so inserting or removing a kind
// between them shifts at least one number and fails here.
TEST(VirtCanvas, KindsKeepTheirDumpNumbers) {
    EXPECT_EQ(static_cast<int>(TRecordKind::TextOut), 0);
    EXPECT_EQ(static_cast<int>(TRecordKind::Chord), 14);
    EXPECT_EQ(static_cast<int>(TRecordKind::SetOpaque), 18);
    EXPECT_EQ(static_cast<int>(TRecordKind::WatermarkText), 20);
}

TEST(VirtCanvas, RecordsKeepRecordingOrderAndCountOnlyCompletedOnes) {
    TVirtCanvas canvas;
    // Counting has to work even before InitObject has been called.
    EXPECT_EQ(canvas.Count(), 0);
    test::SetUpPage(canvas);
    canvas.MoveTo(1, 1);
    canvas.LineTo(2, 2);
    canvas.TextOut(3, 3, "x");
    ASSERT_EQ(canvas.Count(), 3);
    EXPECT_EQ(canvas.View(0).Kind, TRecordKind::MoveTo);
    EXPECT_EQ(canvas.View(1).Kind, TRecordKind::LineTo);
    EXPECT_EQ(canvas.View(2).Kind, TRecordKind::TextOut);
}

TEST(VirtCanvas, StyleOperationsSnapshotTheStyleAndMakeItRunning) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    TFont font("courier new", 12);
    font.Style.Bold = true;
    canvas.SetFont(font);
    // Changes the caller's font after recording; a canvas that held on to a reference would show
    // this name in the checks below.
    font.Name = "changed after recording";
    const TPen pen{0x0000FF, TPenStyle::Dash, 2};
    canvas.SetPen(pen);
    const TBrush brush{0xC0C0C0, TBrushStyle::Cross};
    canvas.SetBrush(brush);

    ASSERT_EQ(canvas.Count(), 3);
    const TRecordView fontRecord = canvas.View(0);
    EXPECT_EQ(fontRecord.Kind, TRecordKind::SetFont);
    // X1 of a font record carries the height: 12 points at 96 units to the inch are 16, negative
    // as font heights are written here.
    EXPECT_EQ(fontRecord.X1, -16);
    ASSERT_NE(fontRecord.Font, nullptr);
    EXPECT_EQ(fontRecord.Font->Name, "courier new");
    EXPECT_TRUE(fontRecord.Font->Style.Bold);
    // A style record exposes its own style and leaves the other pointers null.
    EXPECT_EQ(fontRecord.Pen, nullptr);
    ASSERT_NE(canvas.View(1).Pen, nullptr);
    EXPECT_EQ(*canvas.View(1).Pen, pen);
    ASSERT_NE(canvas.View(2).Brush, nullptr);
    EXPECT_EQ(*canvas.View(2).Brush, brush);

    // The same values must also have become the running style, which later measuring and
    // SetFontHeight build on.
    EXPECT_EQ(canvas.Font().Name, "courier new");
    EXPECT_EQ(canvas.FontHeight(), -16);
    EXPECT_EQ(canvas.Pen(), pen);
    EXPECT_EQ(canvas.Brush(), brush);
}

TEST(VirtCanvas, StyleOperationsGivenNothingRecordNothing) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    const TFont before = canvas.Font();
    // A null style is ignored altogether: it neither adds a record nor resets the running style to
    // its default.
    canvas.SetFont(nullptr);
    canvas.SetPen(nullptr);
    canvas.SetBrush(nullptr);
    EXPECT_EQ(canvas.Count(), 0);
    EXPECT_EQ(canvas.Font(), before);
}

TEST(VirtCanvas, RecordingAFontLeavesThePrintFontHeight) {
    TVirtCanvas canvas;
    const TFont start("arial", 10);
    canvas.InitObject(1056, 816, &start, TPen{}, nullptr);
    // 10 points come to 13.3 units, rounded to 13. The print height belongs to the font given to
    // InitObject, so the 20 point font recorded next must not move it.
    EXPECT_EQ(canvas.PrintFontHeight(), -13);
    canvas.SetFont(TFont("arial", 20));
    EXPECT_EQ(canvas.PrintFontHeight(), -13);
}

TEST(VirtCanvas, SetFontHeightRecordsTheRunningFontAtTheNewHeight) {
    TVirtCanvas canvas;
    TFont start("times new roman", 10);
    start.Style.Italic = true;
    canvas.InitObject(1056, 816, &start, TPen{}, nullptr);
    // There is no record kind of its own for a height change: it is written as a full font record,
    // with name and style taken over from the running font.
    canvas.SetFontHeight(-20);
    ASSERT_EQ(canvas.Count(), 1);
    const TRecordView view = canvas.View(0);
    EXPECT_EQ(view.Kind, TRecordKind::SetFont);
    EXPECT_EQ(view.X1, -20);
    EXPECT_EQ(view.Font->Name, "times new roman");
    EXPECT_TRUE(view.Font->Style.Italic);
    EXPECT_EQ(canvas.FontHeight(), -20);
}

TEST(VirtCanvas, InitObjectCopiesTheStyleOrTakesDefaults) {
    TVirtCanvas canvas;
    // Font and brush are passed as pointers and may be null, which selects the defaults; the pen
    // is passed as a value.
    canvas.InitObject(816, 1056, nullptr, TPen{0x00FF00, TPenStyle::Dot, 1}, nullptr);
    EXPECT_EQ(canvas.Width(), 816);
    EXPECT_EQ(canvas.Height(), 1056);
    EXPECT_EQ(canvas.Font(), TFont());
    EXPECT_EQ(canvas.Brush(), TBrush());
    EXPECT_EQ(canvas.Pen(), (TPen{0x00FF00, TPenStyle::Dot, 1}));
    // The owner sets the logical page.
    EXPECT_EQ(canvas.PageRect(), TRect{});
    EXPECT_EQ(canvas.PrintRect(), TRect{});
}

TEST(VirtCanvas, InitObjectStartsThePageAfresh) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    canvas.TextOut(1, 1, "old");
    canvas.SetFont(TFont("courier new", 9));
    // Setting up again has to drop both records made above, so that a canvas can be reused for
    // another page.
    test::SetUpPage(canvas);
    EXPECT_EQ(canvas.Count(), 0);
    EXPECT_TRUE(canvas.Records().empty());
}

TEST(VirtCanvas, LongTextIsKeptWhole) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    // 303 characters, more than a length kept in one byte could count; the distinct ending shows
    // that the tail survives.
    const QString line = QString(300, u'x') + QStringLiteral("end");
    canvas.TextOut(0, 0, line);
    EXPECT_EQ(canvas.View(0).Text, line);
}

TEST(VirtCanvas, CoordinatesBeyondSixteenBitsArePinnedToTheRange) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    // Wrapping around would turn 40000 into -25536 and throw the line to the far side of the page;
    // pinning keeps it on the side it was heading for. The two limits themselves pass unchanged in
    // the next call.
    canvas.LineTo(40000, -40000);
    canvas.MoveTo(-32768, 32767);
    EXPECT_EQ(canvas.View(0).X1, 32767);
    EXPECT_EQ(canvas.View(0).Y1, -32768);
    EXPECT_EQ(canvas.View(1).X1, -32768);
    EXPECT_EQ(canvas.View(1).Y1, 32767);
}

TEST(VirtCanvas, CountsBeyondSixteenBits) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    // 40000 is above 32767, so a signed sixteen-bit count would have gone negative.
    for (int i = 0; i < 40000; ++i)
        canvas.LineTo(i % 100, i % 50);
    EXPECT_EQ(canvas.Count(), 40000);
}

TEST(VirtCanvas, MeasuresInTheRunningFont) {
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    const TFont big("arial", 20);
    canvas.SetFont(big);
    // Measuring uses the font at its recorded size; the one point reduction that replay applies to
    // text plays no part here.
    EXPECT_EQ(canvas.TextWidth("Select Case"), MeasureTextWidth(big, u"Select Case"));
    EXPECT_EQ(canvas.TextHeight("Select Case"), MeasureTextHeight(big));
    // A height of -10 is far below the 27 or so units of 20 points, so the same text must now
    // measure narrower.
    canvas.SetFontHeight(-10);
    EXPECT_LT(canvas.TextWidth("Select Case"), MeasureTextWidth(big, u"Select Case"));
}

TEST(VirtCanvas, ALongJobStaysCompact) {
    // A full two-column page of code with a bracket beside every other line; 500 of them
    // must stay within a few tens of MB.
    TVirtCanvas canvas;
    test::SetUpPage(canvas);
    // 160 lines make two columns of 80 at a step of 9, the same step as the brackets below.
    test::RecordDenseListing(canvas, 160);
    for (int i = 0; i < 80; ++i) {
        canvas.SetPen(TPen{static_cast<TColor>(i % 6), TPenStyle::Solid, 1});
        canvas.MoveTo(50, 40 + i * 9);
        canvas.LineTo(44, 40 + i * 9);
        canvas.LineTo(44, 49 + i * 9);
        canvas.LineTo(50, 49 + i * 9);
    }
    // Squeezed first, so that spare capacity left from growing is not counted as the cost of the
    // page.
    canvas.Squeeze();
    // A record is a variant and as large as its largest alternative, so one wide kind would make
    // all records bigger.
    EXPECT_LE(sizeof(TDrawRecord), 16u);
    // Leaves about 62,900 bytes for each page, records, texts and styles together.
    EXPECT_LT(canvas.MemoryUse() * 500, 30u * 1024 * 1024);
}

// Latin-1 texts are kept in one byte a character, others in two; both come back whole, in
// the order they were recorded, and the one-byte pool is what a Latin-1 listing costs.
TEST(VirtCanvas, TextsComeBackWholeFromEitherPool) {
    TVirtCanvas canvas;
    canvas.InitObject(816, 1056, nullptr, TPen{}, nullptr);
    // One-byte and two-byte texts alternate, so mixing up the pools or their offsets shows. U+00FF
    // is the last character that fits in one byte, and the final text starts with a surrogate
    // pair.
    const QString texts[] = {QStringLiteral("Dim café As String"), QStringLiteral("Ж € → ✓ 中"),
                             QStringLiteral("\u00FF\u0001 tail"), QStringLiteral("x"),
                             QStringLiteral("𝄞 beyond the basic plane")};
    for (const QString& text : texts)
        canvas.TextOut(10, 10, text);
    int n = 0;
    for (const TDrawRecord& record : canvas.Records()) {
        // The record holds a reference to its text, which the canvas resolves; records of other
        // kinds are passed over.
        const auto* text = std::get_if<rec::TextOut>(&record);
        if (!text) continue;
        EXPECT_EQ(canvas.Text(text->Text), texts[n]) << n;
        ++n;
    }
    // Without this, a loop that found no text records would pass unnoticed.
    EXPECT_EQ(n, 5);

    TVirtCanvas latin;
    latin.InitObject(816, 1056, nullptr, TPen{}, nullptr);
    // Taken after InitObject, so that what an empty canvas costs is left out of the difference.
    const std::size_t empty = latin.MemoryUse();
    latin.TextOut(10, 10, QString(1000, u'a'));
    latin.Squeeze();
    // Two bytes a character would take 2000 and fail; one byte takes 1000 and leaves 500 for the
    // record and its bookkeeping.
    EXPECT_LT(latin.MemoryUse() - empty, 1500u) << "a thousand Latin-1 characters, in bytes";
}
