/*
 * Exercises a paged drawing store through its public calls. A new store already has page 1;
 * InitPage gives that page its font, pen and brush, drawing calls record on the current page's
 * canvas, and AddPage appends a page and makes it current. Paper and orientation can change only
 * until something is recorded on the page, so the tests set them first and draw afterwards. A page
 * added later starts from the size and style the one before ended with.
 */
#include "render/PageStorage.h"

#include "RecordingTarget.h"
#include "render/ImageRegistry.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {
// A store of `pages` pages with a record on each, left on its last page.
void Fill(TPageStorage& store, int pages) {
    const TFont font("arial", 10);
    store.InitPage(&font, TPen{}, nullptr);
    store.TextOut(10, 10, "page 1");
    // Counting starts at 2 because page 1 exists already: Fill(store, 4) adds three pages, and a
    // count below 2 still leaves one page with its record.
    for (int i = 2; i <= pages; ++i) {
        store.AddPage();
        store.TextOut(10, 10, QStringLiteral("page %1").arg(i));
    }
}
} // namespace

TEST(PageStorage, StartsWithOneEmptyLandscapeLetterPage) {
    TPageStorage store;
    EXPECT_EQ(store.PageCount(), 1);
    EXPECT_EQ(store.CurrentPage(), 1);
    EXPECT_EQ(store.PageName(), "Page 1");
    EXPECT_TRUE(store.Landscape());
    const TPageNode& page = *store.Page(1);
    // 11 by 8.5 inches at 96 units to the inch: 11 * 96 = 1056 and 8.5 * 96 = 816.
    EXPECT_EQ(page.Width, 1056);
    EXPECT_EQ(page.Height, 816);
    EXPECT_FALSE(page.Mark);
    EXPECT_EQ(store.CurrentCanvas().PageRect(), (TRect{0, 0, 1056, 816}));
    EXPECT_EQ(store.CurrentCanvas().Count(), 0);
    EXPECT_EQ(TPageStorage::PageSize(false), (TSize{816, 1056}));
}

TEST(PageStorage, OrientationChangesOnlyWhileThePageIsEmpty) {
    TPageStorage store;
    EXPECT_TRUE(store.SetOrientation(false));
    EXPECT_FALSE(store.Landscape());
    EXPECT_EQ(store.Page(1)->Width, 816);
    EXPECT_EQ(store.Page(1)->Height, 1056);
    EXPECT_EQ(store.CurrentCanvas().PageRect(), (TRect{0, 0, 816, 1056}));
    EXPECT_EQ(store.CurrentCanvas().Width(), 816);
    EXPECT_EQ(store.CurrentCanvas().Height(), 1056);
    // A move draws nothing visible, yet it is enough to fix the page. The refused turn must leave
    // both the flag and the page rectangle as they were.
    store.MoveTo(1, 1);
    EXPECT_FALSE(store.SetOrientation(true));
    EXPECT_FALSE(store.Landscape());
    EXPECT_EQ(store.CurrentCanvas().PageRect(), (TRect{0, 0, 816, 1056}));
}

TEST(PageStorage, ThePaperSetsThePageSizeWhileThePageIsEmptyAndPagesAddedKeepIt) {
    const struct {
        TPaper paper;
        TSize landscape;
    } cases[] = {{TPaper::Letter, {1056, 816}},
                 {TPaper::A4, {1123, 794}},
                 {TPaper::Legal, {1344, 816}},
                 {TPaper::A3, {1587, 1123}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(PaperName(c.paper).toStdString());
        TPageStorage store;
        ASSERT_TRUE(store.SetPaper(c.paper));
        EXPECT_EQ(store.Paper(), c.paper);
        EXPECT_EQ(store.CurrentCanvas().PageRect(),
                  (TRect{0, 0, c.landscape.Width, c.landscape.Height}));
        ASSERT_TRUE(store.SetOrientation(false));
        const TSize portrait{c.landscape.Height, c.landscape.Width};
        EXPECT_EQ((TSize{store.Page(1)->Width, store.Page(1)->Height}), portrait);
        EXPECT_EQ(TPageStorage::PageSize(false, c.paper), portrait);
        store.InitPage(nullptr, TPen{}, nullptr);
        store.TextOut(1, 1, "x");
        // The paper asked for must differ from the one in place, or a refusal would show nothing:
        // A4 asks for A3, the others ask for A4.
        EXPECT_FALSE(store.SetPaper(c.paper == TPaper::A4 ? TPaper::A3 : TPaper::A4))
            << "refused once the page has records";
        store.AddPage();
        const TPageNode& added = *store.Page(2);
        EXPECT_EQ(added.Paper, c.paper);
        EXPECT_EQ((TSize{added.Width, added.Height}), portrait);
        EXPECT_EQ(added.Canvas->PageRect(), (TRect{0, 0, portrait.Width, portrait.Height}));
    }
}

TEST(PageStorage, InitPageSetsThePageUpAtItsOwnSize) {
    TPageStorage store;
    store.SetOrientation(false);
    const TFont font("courier new", 9);
    const TBrush brush{0xC0C0C0, TBrushStyle::Solid};
    // InitPage is given no size, so it has to keep the portrait turn made before it: 816 by 1056,
    // not the starting 1056 by 816.
    store.InitPage(&font, TPen{0x0000FF, TPenStyle::Solid, 2}, &brush);
    const TVirtCanvas& canvas = store.CurrentCanvas();
    EXPECT_EQ(canvas.Font(), font);
    EXPECT_EQ(canvas.Pen(), (TPen{0x0000FF, TPenStyle::Solid, 2}));
    EXPECT_EQ(canvas.Brush(), brush);
    EXPECT_EQ(canvas.Width(), 816);
    EXPECT_EQ(canvas.Height(), 1056);
}

TEST(PageStorage, AddedPagesContinueTheOrientationSizeAndRunningStyle) {
    TPageStorage store;
    store.SetOrientation(false);
    store.InitPage(nullptr, TPen{}, nullptr);
    TFont font("times new roman", 14);
    font.Style.Italic = true;
    store.SetFont(&font);
    store.CurrentCanvas().SetPen(TPen{0x00FF00, TPenStyle::Dot, 1});
    store.CurrentCanvas().SetBrush(TBrush{0x123456, TBrushStyle::Cross});

    EXPECT_EQ(store.AddPage(), 2);
    EXPECT_EQ(store.CurrentPage(), 2);
    EXPECT_EQ(store.PageCount(), 2);
    EXPECT_EQ(store.PageName(), "Page 2");
    EXPECT_FALSE(store.Landscape());
    const TVirtCanvas& canvas = store.CurrentCanvas();
    // The style comes over as canvas state and not as records, so the new page is still empty.
    EXPECT_EQ(canvas.Count(), 0);
    EXPECT_EQ(canvas.Font(), font);
    EXPECT_EQ(canvas.Pen(), (TPen{0x00FF00, TPenStyle::Dot, 1}));
    EXPECT_EQ(canvas.Brush(), (TBrush{0x123456, TBrushStyle::Cross}));
    EXPECT_EQ(canvas.PageRect(), (TRect{0, 0, 816, 1056}));
    EXPECT_EQ(canvas.Width(), 816);
    EXPECT_FALSE(store.Page(2)->Mark);
    EXPECT_EQ(store.AddPage(), 3);
}

TEST(PageStorage, APageReplayedBeforeTheNextIsAddedHandsOnTheStyleItsRecordingEndedWith) {
    // The preview may show a page while the layout goes on; the next page must not notice.
    TPageStorage store;
    const TFont first("arial", 10);
    store.InitPage(&first, TPen{}, nullptr);
    // No font record stands before this text, so a replay can draw it right only by going back to
    // the font InitPage set.
    store.TextOut(10, 10, "before any font record");
    const TFont between("times new roman", 20);
    const TFont last("courier new", 9);
    store.SetFont(&between);
    store.CurrentCanvas().SetPen(TPen{0x0000FF, TPenStyle::Dash, 1});
    store.SetFont(&last);
    store.CurrentCanvas().SetPen(TPen{0x00FF00, TPenStyle::Dot, 1});
    // The reference is used again after AddPage, so adding a page must leave the canvases of
    // earlier pages where they are.
    TVirtCanvas& page = store.CurrentCanvas();
    TRecordingTarget preview;
    page.DrawPreview(preview);
    TRecordingTarget printer({0, 0, 3300, 2550}, 300);
    page.DrawPrinted(printer, 300, 300);
    store.AddPage();
    const TVirtCanvas& next = store.CurrentCanvas();
    // What is handed on must be the last style recorded, courier new 9 and the dotted pen,
    // whatever the two replays did to the page's state.
    EXPECT_EQ(next.Font(), last);
    EXPECT_EQ(next.PrintFontHeight(), last.Height());
    EXPECT_EQ(next.Pen(), (TPen{0x00FF00, TPenStyle::Dot, 1}));
    EXPECT_EQ(page.PrintFontHeight(), first.Height()) << "as InitObject left it";
}

TEST(PageStorage, NavigationStaysOnTheEndPages) {
    TPageStorage store;
    Fill(store, 4);
    // Fill leaves the store on page 4, so this call stays there and does not wrap to page 1.
    EXPECT_EQ(store.NextPage(), 4);
    EXPECT_EQ(store.CurrentPage(), 4);
    EXPECT_EQ(store.FirstPage(), 1);
    EXPECT_EQ(store.PriorPage(), 1);
    EXPECT_EQ(store.NextPage(), 2);
    EXPECT_EQ(store.PriorPage(), 1);
    EXPECT_EQ(store.CurrentCanvas().View(0).Text, "page 1");
}

TEST(PageStorage, SelectPageFallsBackToTheLastPage) {
    TPageStorage store;
    Fill(store, 5);
    const struct {
        int number;
        int selected;
    } cases[] = {{3, 3}, {1, 1}, {9999, 5}, {6, 5}, {0, 5}, {-2, 5}, {5, 5}};
    for (const auto& c : cases) {
        // Going back to page 1 first makes the fallback visible: a SelectPage that ignored 9999
        // would leave 1 current, not 5. Zero and negative numbers also lead to the last page, not
        // the first.
        store.FirstPage();
        EXPECT_EQ(store.SelectPage(c.number), c.selected) << c.number;
        EXPECT_EQ(store.CurrentPage(), c.selected) << c.number;
    }
}

TEST(PageStorage, MarksAreKeptPerPageAndCountedWithoutMovingTheCurrentPage) {
    TPageStorage store;
    Fill(store, 5);
    store.SelectPage(3);
    EXPECT_FALSE(store.AnyPageMarked());
    EXPECT_EQ(store.MarkedPageCount(), 0);
    EXPECT_FALSE(store.SetPageMark(2, true));
    // SetPageMark returns the mark the page had before, so marking page 5 twice gives false and
    // then true. Page 9 does not exist and gets no mark, which leaves pages 2 and 5 for the count
    // of 2.
    EXPECT_FALSE(store.SetPageMark(5, true));
    EXPECT_TRUE(store.SetPageMark(5, true));
    EXPECT_FALSE(store.SetPageMark(9, true));
    EXPECT_TRUE(store.PageMark(2));
    EXPECT_FALSE(store.PageMark(3));
    EXPECT_FALSE(store.PageMark(9));
    EXPECT_TRUE(store.AnyPageMarked());
    EXPECT_EQ(store.MarkedPageCount(), 2);
    EXPECT_EQ(store.CurrentPage(), 3);
    EXPECT_TRUE(store.SetPageMark(2, false));
    EXPECT_EQ(store.MarkedPageCount(), 1);
}

TEST(PageStorage, NamesAndShortcutsGoToTheCurrentPage) {
    TPageStorage store;
    Fill(store, 2);
    store.SetPageName("modMain.bas - Main");
    store.LineTo(5, 6);
    const QString longName = QString(400, u'n');
    store.FirstPage();
    store.SetPageName(longName);
    EXPECT_EQ(store.PageName(), longName);
    EXPECT_EQ(store.Page(2)->Name, "modMain.bas - Main");
    EXPECT_EQ(store.Page(2)->Canvas->Count(), 2);
    EXPECT_EQ(store.TextWidth("abc"), store.CurrentCanvas().TextWidth("abc"));
    EXPECT_EQ(store.TextHeight("abc"), store.CurrentCanvas().TextHeight("abc"));
}

TEST(PageStorage, ThousandsOfPagesKeepTheirNumbers) {
    TPageStorage store;
    store.InitPage(nullptr, TPen{}, nullptr);
    for (int i = 2; i <= 40000; ++i)
        store.AddPage();
    EXPECT_EQ(store.PageCount(), 40000);
    // 32768 is one past the largest signed 16-bit number, so a page number squeezed into that type
    // on the way would come back wrong.
    EXPECT_EQ(store.SelectPage(32768), 32768);
    EXPECT_EQ(store.PageName(), "Page 32768");
}

TEST(PageStorage, RegistersImagesInTheSharedRegistry) {
    // The registry outlives the store: a WATERMARK left by another test would make the first
    // registration return false, so it is cleared before and after.
    ClearImages();
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(Qt::black);
    TPageStorage store;
    EXPECT_TRUE(store.RegisterImage("WATERMARK", picture));
    EXPECT_FALSE(store.RegisterImage("WATERMARK", picture));
    EXPECT_NE(FindImage("WATERMARK"), nullptr);
    ClearImages();
}

TEST(PageStorage, FreePreviewPicturesReleasesThemAndClearsTheLinks) {
    TPageStorage store;
    Fill(store, 2);
    auto* first = new QObject;
    QPointer<QObject> watch = first;
    store.Page(1)->PreviewPicture = first;
    {
        QObject alreadyGone;
        // This object dies at the closing brace, before the pictures are freed. The link has to
        // notice that by itself, since deleting a dead stack object would be undefined behaviour.
        store.Page(2)->PreviewPicture = &alreadyGone;
    }
    store.FreePreviewPictures();
    EXPECT_TRUE(watch.isNull());
    EXPECT_TRUE(store.Page(1)->PreviewPicture.isNull());
    EXPECT_TRUE(store.Page(2)->PreviewPicture.isNull());
    store.FreePreviewPictures();
}
