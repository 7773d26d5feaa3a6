/*
 * Supplies the preview tests with pages to show and with ways to compare them. One builder draws
 * simple numbered pages straight into a page store, the other sends an example source file through
 * the open and build jobs; both hand ownership to the caller. A store can then be flattened into
 * text lines, so that two stores, or one store before and after an action, compare as plain string
 * lists. Preview pictures are left out of those lines and counted separately.
 */
#include "PreviewPages.h"

#include "job/BuildJob.h"
#include "job/OpenJob.h"
#include "job/PrintJob.h"
#include "TestSupport.h"

namespace vellix::test {

// InitPage already provides page 1, so AddPage is called from the second page on. Each page
// carries its own number in the large text, the body lines and the name, which lets a test tell
// which page it is looking at.
std::unique_ptr<TPageStorage> NumberedPages(int pages, bool landscape, TPaper paper) {
    auto store = std::make_unique<TPageStorage>();
    store->SetPaper(paper);
    store->SetOrientation(landscape);
    const TFont body(QStringLiteral("arial"), 10);
    store->InitPage(&body, TPen{}, nullptr);
    for (int number = 1; number <= pages; ++number) {
        if (number > 1) store->AddPage();
        TVirtCanvas& canvas = store->CurrentCanvas();
        const TRect page = canvas.PageRect();
        canvas.Rectangle(40, 40, page.Width() - 40, page.Height() - 40);
        TFont big(QStringLiteral("arial"), 72);
        big.Style.Bold = true;
        canvas.SetFont(big);
        canvas.TextOut(80, 80, QString::number(number));
        // Back to the body font, or the lines below would be drawn in 72 point bold.
        canvas.SetFont(body);
        for (int row = 0; row < 5; ++row)
            canvas.TextOut(80, 240 + row * 20,
                           QStringLiteral("Line %1 of page %2").arg(row).arg(number));
        store->SetPageName(QStringLiteral("Sheet %1").arg(number));
    }
    // Drawing follows the current page, which is now the last one added, so the store is returned
    // to its first.
    store->FirstPage();
    return store;
}

// Returns null when the source cannot be opened, so a caller checks before use. The path is
// replaced only after OpenSource has used the full one, and before BuildJob receives the job.
std::unique_ptr<TSourceCodePrint> LedgerListing() {
    TPrintJob job;
    const TJobResult opened =
        OpenSource(SourcePath(QStringLiteral("examples/ledger/modData.bas")), {}, job);
    if (!opened.Ok()) return nullptr;
    // The headers show the file as a user in the repository would name it.
    job.Path = QStringLiteral("examples/ledger/modData.bas");
    auto engine = NewEngine(SourcePath(QStringLiteral("examples/ledger/Vellix.INI")));
    BuildJob(*engine, job, {});
    return engine;
}

namespace {

QString Describe(const TFont& font) {
    return QStringLiteral("font %1 %2 %3 %4%5%6%7")
        .arg(font.Name)
        .arg(font.Height())
        .arg(font.Color)
        .arg(font.Style.Bold)
        .arg(font.Style.Italic)
        .arg(font.Style.Underline)
        .arg(font.Style.StrikeOut);
}

QString Describe(const TPen& pen) {
    return QStringLiteral("pen %1 %2 %3")
        .arg(pen.Color)
        .arg(static_cast<int>(pen.Style))
        .arg(pen.Width);
}

QString Describe(const TBrush& brush) {
    return QStringLiteral("brush %1 %2").arg(brush.Color).arg(static_cast<int>(brush.Style));
}

QString Describe(const TRect& r) {
    return QStringLiteral("%1,%2,%3,%4").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom);
}

} // namespace

// Lines follow page order and then record order, so the same drawing done in another sequence
// gives a different result. Pages count from 1, records from 0.
QStringList Fingerprint(const TPageStorage& store) {
    QStringList lines;
    lines << QStringLiteral("pages %1").arg(store.PageCount());
    for (int number = 1; number <= store.PageCount(); ++number) {
        const TPageNode& page = *store.Page(number);
        const TVirtCanvas& canvas = *page.Canvas;
        lines << QStringLiteral("page %1 '%2' %3 %4x%5 mark %6 print %7 rect %8")
                     .arg(page.Number)
                     .arg(page.Name)
                     .arg(page.Landscape)
                     .arg(page.Width)
                     .arg(page.Height)
                     .arg(page.Mark)
                     .arg(Describe(canvas.PrintRect()), Describe(canvas.PageRect()));
        // These are the canvas's current tools, as the last drawing left them, apart from those
        // stored with each record.
        lines << Describe(canvas.Font()) << Describe(canvas.Pen()) << Describe(canvas.Brush());
        for (int i = 0; i < canvas.Count(); ++i) {
            const TRecordView r = canvas.View(i);
            QString line = QStringLiteral("%1: %2,%3,%4,%5 %6,%7,%8,%9")
                               .arg(static_cast<int>(r.Kind))
                               .arg(r.X1)
                               .arg(r.X2)
                               .arg(r.X3)
                               .arg(r.X4)
                               .arg(r.Y1)
                               .arg(r.Y2)
                               .arg(r.Y3)
                               .arg(r.Y4);
            // Appended rather than passed through arg, where a percent sign and digit in the
            // page's text could be taken for a placeholder.
            line += u' ' + r.Text;
            // A record without a font, pen or brush leaves that part out.
            if (r.Font) line += u' ' + Describe(*r.Font);
            if (r.Pen) line += u' ' + Describe(*r.Pen);
            if (r.Brush) line += u' ' + Describe(*r.Brush);
            lines << line;
        }
    }
    return lines;
}

// Counts the pages whose PreviewPicture is set; zero means no page in the store refers to a
// picture.
int LinkedPictures(const TPageStorage& store) {
    int linked = 0;
    for (int number = 1; number <= store.PageCount(); ++number)
        if (store.Page(number)->PreviewPicture) ++linked;
    return linked;
}

} // namespace vellix::test
