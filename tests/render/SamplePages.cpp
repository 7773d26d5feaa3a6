/*
 * Records fixed drawings into a canvas or a page store, so that tests can replay, measure or count
 * the same content. Nothing is painted here: the calls append records, and the style and
 * background mode set by one call hold for those after it, which makes the order of the calls part
 * of each drawing. SetUpPage has to run before the canvas recorders, since the showcase and the
 * dense listing take their layout from the page rectangle it sets. RecordNumberedPages prepares
 * its store itself.
 */
#include "SamplePages.h"

#include "render/PageStorage.h"

#include <QDir>

namespace vellix::test {

void SetUpPage(TVirtCanvas& canvas, bool landscape) {
    const TSize size = TPageStorage::PageSize(landscape);
    const TFont font("arial", 10);
    // The font is a local, so the canvas has to keep its own copy. The null brush selects the
    // default one.
    canvas.InitObject(size.Width, size.Height, &font, TPen{}, nullptr);
    // InitObject leaves the page rectangle empty, so it is set separately.
    canvas.SetPageRect({0, 0, size.Width, size.Height});
}

// Needs a page rectangle: with an empty one, w and h are 0 and the frame's far corner would land
// at -36, -36.
void RecordShowcase(TVirtCanvas& canvas) {
    const int w = canvas.PageRect().Width();
    const int h = canvas.PageRect().Height();
    canvas.SetPen(TPen{kBlack, TPenStyle::Solid, 1});
    canvas.Rectangle(36, 36, w - 36, h - 36);
    // Recorded early, so that later shapes and opaque text are painted over the watermark.
    canvas.WatermarkText(QStringLiteral("thornquell"), w - 72, h - 72, 36, 36);

    canvas.SetBrush(TBrush{0xE0E0E0, TBrushStyle::Solid});
    canvas.FillRect(60, 300, 520, 340);
    canvas.SetFont(TFont("arial", 12));
    // Both lines start inside the band, which spans y 300 to 340, so the two background modes can
    // be compared on the same grey.
    canvas.TextOut(70, 304, QStringLiteral("Opaque text paints a white cell"));
    canvas.SetTransparent();
    canvas.TextOut(70, 322, QStringLiteral("Transparent text leaves the band"));
    // The mode stays in force until it is changed; without this the font samples below would be
    // transparent too.
    canvas.SetOpaque();

    const struct {
        const char* name;
        int points;
        bool bold;
        bool italic;
        TColor color;
    } fonts[] = {{"arial", 10, false, false, kBlack},
                 {"arial", 14, true, false, 0x800000},
                 {"times new roman", 12, false, true, kBlack},
                 {"courier new", 10, false, false, 0x008000},
                 {"arial", 8, false, false, kRed},
                 {"arial", 24, true, false, kBlack}};
    int y = 60;
    for (const auto& f : fonts) {
        TFont font(QString::fromLatin1(f.name), f.points);
        font.Style.Bold = f.bold;
        font.Style.Italic = f.italic;
        font.Color = f.color;
        // Has to come before TextHeight, which measures in the running font; the other way round,
        // each row would be spaced by the font of the row before.
        canvas.SetFont(font);
        canvas.TextOut(
            60, y, QStringLiteral("%1 %2pt: Private Sub Form_Load()").arg(font.Name).arg(f.points));
        y += canvas.TextHeight(QStringLiteral("X")) + 6;
    }

    canvas.SetPen(TPen{0x0000C0, TPenStyle::Solid, 1});
    canvas.SetBrush(TBrush{0xFFE0C0, TBrushStyle::Solid});
    canvas.Rectangle(600, 60, 760, 160);
    canvas.Ellipse(780, 60, 980, 160);
    canvas.RoundRect(600, 180, 760, 280, 40, 40);
    canvas.SetBrush(TBrush{0x00C0FF, TBrushStyle::Solid});
    // The first four numbers are the bounding box and the last four are two points that set the
    // cut. Here they are the right-hand corners, on the 45 degree lines through the centre at 830,
    // 230.
    canvas.Pie(780, 180, 880, 280, 880, 180, 880, 280);
    // Both points lie at mid height on opposite sides, so the chord is a horizontal line through
    // the centre; the arc below is halved in the same way.
    canvas.Chord(900, 180, 1000, 280, 1000, 230, 900, 230);
    canvas.SetPen(TPen{0x008000, TPenStyle::Solid, 3});
    canvas.Arc(600, 300, 760, 400, 760, 350, 600, 350);
    canvas.SetPen(TPen{kBlack, TPenStyle::Dash, 1});
    canvas.MoveTo(780, 320);
    canvas.LineTo(1000, 320);
    canvas.SetPen(TPen{kBlack, TPenStyle::Solid, 1});
    canvas.MoveTo(780, 340);
    canvas.LineTo(1000, 400);
    canvas.SetBrush(TBrush{0x808080, TBrushStyle::DiagCross});
    canvas.Rectangle(60, 400, 200, 480);

    // Brackets as the engine draws them beside a block.
    int bx = 260;
    const TColor levels[] = {0x0000FF, 0x008000, 0xFF0000};
    // Each level moves 6 right and shrinks by 10 at both ends, so the brackets nest: x 260 with y
    // 400 to 560, then 266 with 410 to 550, then 272 with 420 to 540.
    for (int level = 0; level < 3; ++level) {
        canvas.SetPen(TPen{levels[level], TPenStyle::Solid, 1});
        canvas.MoveTo(bx + 12, 400 + level * 10);
        canvas.LineTo(bx, 400 + level * 10);
        canvas.LineTo(bx, 560 - level * 10);
        canvas.LineTo(bx + 12, 560 - level * 10);
        bx += 6;
    }
    canvas.SetFont(TFont("courier new", 10));
    // The innermost bracket's arms end at x 284, so the code starts clear of them. Its indentation
    // is made of leading spaces in the text itself.
    canvas.TextOut(300, 400, QStringLiteral("If Total > 0 Then"));
    canvas.TextOut(300, 420, QStringLiteral("    For i = 1 To Count"));
    canvas.TextOut(300, 440, QStringLiteral("        Do While Busy"));
}

// RecordEveryOtherKind picks these by index and gives each its own font style, so their order has
// to match the styles there.
QStringList EveryOtherKindTexts() {
    return {QStringLiteral("Underlined text"), QStringLiteral("Struck-out text"),
            QStringLiteral("Bold italic text"), QStringLiteral("Ж € → ✓ 中 beyond Latin-1")};
}

void RecordEveryOtherKind(TVirtCanvas& canvas, const QString& picture) {
    canvas.DrawImage(60, 60, picture);
    // Stretched to 64 x 32.
    canvas.StretchDrawImage(110, 60, 174, 92, picture);
    canvas.StretchDrawImage(200, 60, 200, 92, picture); // no width: nothing

    const TPenStyle pens[] = {TPenStyle::Solid, TPenStyle::Dash, TPenStyle::Dot, TPenStyle::DashDot,
                              TPenStyle::DashDotDot};
    int y = 130;
    for (TPenStyle style : pens) {
        canvas.SetPen(TPen{kBlack, style, 1});
        canvas.SetPenPos(60, y);
        canvas.LineTo(400, y);
        y += 8;
    }
    // The five lines above and the hatched boxes are recorded opaque; this dotted line and the
    // ellipse further down are transparent, so patterned pens and brushes occur in both modes. y
    // is 170 here.
    canvas.SetTransparent();
    canvas.SetPen(TPen{0x800000, TPenStyle::Dot, 1});
    canvas.MoveTo(60, y);
    canvas.LineTo(400, y + 20);
    canvas.SetOpaque();

    const TBrushStyle hatches[] = {TBrushStyle::Horizontal, TBrushStyle::Vertical,
                                   TBrushStyle::FDiagonal,  TBrushStyle::BDiagonal,
                                   TBrushStyle::Cross,      TBrushStyle::DiagCross};
    int x = 450;
    for (TBrushStyle style : hatches) {
        canvas.SetPen(TPen{kBlack, TPenStyle::Solid, 1});
        canvas.SetBrush(TBrush{0x00A000, style});
        // Boxes 83 wide at a step of 90 leave gaps of 7; the sixth ends at x 983, inside a
        // landscape page.
        canvas.Rectangle(x, 60, x + 83, 141);
        x += 90;
    }
    canvas.SetTransparent();
    canvas.SetBrush(TBrush{0x0000C0, TBrushStyle::DiagCross});
    canvas.Ellipse(450, 160, 600, 240);
    canvas.SetOpaque();
    canvas.SetPen(TPen{0xC00000, TPenStyle::InsideFrame, 5});
    // A clear brush leaves just the outline, and the clear pen that follows leaves just the fill.
    canvas.SetBrush(TBrush{kWhite, TBrushStyle::Clear});
    canvas.Rectangle(620, 160, 780, 240);
    canvas.SetPen(TPen{kBlack, TPenStyle::Clear, 1});
    canvas.SetBrush(TBrush{0x40C0C0, TBrushStyle::Solid});
    canvas.Rectangle(800, 160, 900, 240);
    canvas.SetPen(TPen{0x008080, TPenStyle::Solid, 4});
    canvas.MoveTo(450, 270);
    canvas.LineTo(900, 300);

    const QStringList texts = EveryOtherKindTexts();
    TFont font("arial", 12);
    font.Style.Underline = true;
    canvas.SetFont(font);
    canvas.TextOut(60, 320, texts[0]);
    // SetFont took a snapshot, so reusing the same object does not alter the underlined line
    // already recorded.
    font.Style.Underline = false;
    font.Style.StrikeOut = true;
    font.Color = 0x0000A0;
    canvas.SetFont(font);
    canvas.TextOut(60, 350, texts[1]);
    TFont bold("times new roman", 14);
    bold.Style.Bold = true;
    bold.Style.Italic = true;
    canvas.SetFont(bold);
    canvas.TextOut(60, 380, texts[2]);
    canvas.SetFont(TFont("arial", 12));
    canvas.TextOut(60, 420, texts[3]);
}

void RecordDenseListing(TVirtCanvas& canvas, int lines) {
    const int w = canvas.PageRect().Width();
    const int h = canvas.PageRect().Height();
    const TFont code("courier new", 8);
    TFont decl("arial", 9);
    decl.Style.Bold = true;
    canvas.SetPen(TPen{});
    canvas.Rectangle(30, 30, w - 30, h - 30);
    canvas.MoveTo(w / 2, 30);
    canvas.LineTo(w / 2, h - 30);
    canvas.SetTransparent();
    // Rounded up so that an odd count fits two columns: 161 lines give 81 and 80. With no lines it
    // is 0, which the inner max guards against in the step; the loop that divides by it then never
    // runs.
    const int perColumn = (lines + 1) / 2;
    // For 160 lines on an 816 high page this is 736 / 80 = 9. The outer max keeps lines advancing
    // when there are more of them than pixels.
    const int step = std::max(1, (h - 80) / std::max(1, perColumn));
    for (int i = 0; i < lines; ++i) {
        const int column = i / perColumn;
        const int x = 40 + column * (w / 2);
        const int y = 40 + (i % perColumn) * step;
        // The font changes on every tenth line and holds for the next nine, alternating between
        // bold and code.
        if (i % 10 == 0) {
            canvas.SetFont(i % 20 == 0 ? decl : code);
        }
        canvas.TextOut(
            x, y,
            QStringLiteral("    If Balance(%1) > Limit Then Call PostEntry(%1, \"x\")").arg(i));
    }
}

void RecordNumberedPages(TPageStorage& store, int pages) {
    const TFont font("arial", 12);
    store.InitPage(&font, TPen{}, nullptr);
    for (int number = 1; number <= pages; ++number) {
        // InitPage already provides the first page, so adding one for number 1 would leave a blank
        // page in front.
        if (number > 1) store.AddPage();
        store.SetFont(&font);
        store.TextOut(100, 100, QStringLiteral("page %1").arg(number));
        for (int rule = 0; rule < 4; ++rule) {
            store.MoveTo(100, 200 + rule * 100);
            store.LineTo(900, 200 + rule * 100);
        }
        store.TextOut(100, 700, QStringLiteral("end of page %1").arg(number));
    }
}

void SaveForViewing(const QImage& image, const QString& name) {
    // Unset and empty both give an empty string and skip the writing. Nothing here affects whether
    // a test passes.
    const QString dir = qEnvironmentVariable("VELLIX_PNG_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    image.save(dir + u'/' + name + QStringLiteral(".png"));
}

} // namespace vellix::test
