// The preview window through its handlers and through real keys and clicks: what it offers
// for short jobs, the zoom modes, the grid, paging, marks, the page-number editor and
// closing; that only the shown pages have pictures, that the pictures are the pages
// replayed at the screen's own pixels, and that previewing leaves the recording alone.

#include "gui/preview/FrmPreview.h"
#include "gui/preview/PagePicture.h"
#include "gui/preview/PreviewGeometry.h"
#include "PreviewPages.h"
#include "render/PageExport.h"
#include "TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace vellix;
using test::LinkedPictures;

namespace {

// The colour expected on a marked page's frame. Tests compare it with what FrameColor reports and,
// through ToQColor, with a pixel of the drawn picture.
constexpr TColor kMaroon = 0x000080;
const QSize kLandscape(1056, 816);

// The window holds a plain pointer to a store it does not own, so the fixture owns both and keeps
// them in an order where the store outlives the window.
class PreviewWindow : public ::testing::Test {
protected:
    // Declared before the window, because members are destroyed in reverse order and the window
    // has to let go of its pages while the store still exists.
    std::unique_ptr<TPageStorage> store;
    std::unique_ptr<TfrmPreview> window;

    // Shows `pages` numbered pages in a window of that size; the first layout comes with
    // the first resize, as the window is shown.
    void Open(int pages, QSize size = {900, 700}) { Show(test::NumberedPages(pages), size); }

    // Takes over the store and puts a new window on it. Going to the first page before the window
    // gets the store fixes where the preview opens, whatever page was current when the store was
    // made. A test may call this several times, and each call starts with a new window.
    void Show(std::unique_ptr<TPageStorage> pages, QSize size) {
        window.reset(); // before the store it shows
        store = std::move(pages);
        store->FirstPage();
        window = std::make_unique<TfrmPreview>();
        window->SetPageStore(store.get());
        window->resize(size);
        window->show();
        window->activateWindow();
        // Focus and key handling depend on the window being active, so nothing is tried before
        // that. ASSERT_TRUE returns from the function it stands in, which is why Show has to
        // return void.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QList<TPagePicture*> Pictures() const { return window->Pictures(); }
    // Page numbers in the order of the window's pictures, so a comparison checks the order of the
    // pages as well as which ones are shown.
    QList<int> ShownPages() const {
        QList<int> numbers;
        for (const TPagePicture* picture : Pictures())
            numbers << picture->Number();
        return numbers;
    }

    // Fills in both editors and then calls the refresh handler itself instead of clicking
    // cmdRefresh, so it does not depend on the button being enabled.
    void SetGrid(int rows, int cols) {
        window->seRows->setValue(rows);
        window->seCols->setValue(cols);
        window->cmdRefreshClick();
    }

    // A pixel of a picture's right frame strip, half way down.
    static QColor StripPixel(const TPagePicture& picture) {
        QImage image = picture.Picture();
        image.setDevicePixelRatio(1);
        // ShadowWidth counts logical pixels while QImage coordinates count device pixels, hence
        // the factor. With a shadow of 4 at ratio 2 the strip is 8 wide and the sample lies in the
        // fifth column from the right, well inside it; at ratio 1 it is the third of four.
        const int strip = static_cast<int>(picture.ShadowWidth() * picture.devicePixelRatioF());
        return image.pixelColor(image.width() - strip / 2 - 1, image.height() / 2);
    }
};

// The cases stand on both sides of the limit: two pages are not enough and three are. Each pass
// opens a new window, so no button state carries over from the case before.
TEST_F(PreviewWindow, OffersTheMultiPageViewAndRefreshOnlyFromThreePages) {
    const struct {
        int pages;
        bool offered;
    } cases[] = {{1, false}, {2, false}, {3, true}, {12, true}};
    for (const auto& c : cases) {
        Open(c.pages);
        EXPECT_EQ(window->sbMultiPage->isEnabled(), c.offered) << c.pages;
        EXPECT_EQ(window->cmdRefresh->isEnabled(), c.offered) << c.pages;
        EXPECT_EQ(window->pnlTotalPages->text(), QStringLiteral("of %1").arg(c.pages));
    }
}

// 240 x 290 lies just above the minimum and has to be taken exactly, which fails if the toolbar's
// own width holds the window open. 100 x 100 lies below it and has to end at the minimum.
TEST_F(PreviewWindow, CanBeMadeAsSmallAs230By280AndNoSmaller) {
    Open(3);
    window->resize(240, 290);
    EXPECT_EQ(window->size(), QSize(240, 290)) << "the toolbar is clipped, not in the way";
    window->resize(100, 100);
    EXPECT_EQ(window->size(), TfrmPreview::kMinimumSize);
    EXPECT_EQ(Pictures().size(), 1) << "laid out again for the small box";
}

// Covers the state before any handler has run: one page, the single-page button down, and paging
// possible forwards but not backwards.
TEST_F(PreviewWindow, OpensOnTheCurrentPageFittedIntoTheWindow) {
    Open(3);
    EXPECT_EQ(ShownPages(), QList<int>{1});
    EXPECT_EQ(window->FirstShownPage, 1);
    EXPECT_TRUE(window->sbOnePage->isChecked());
    EXPECT_FALSE(window->cmdBackward->isEnabled());
    EXPECT_TRUE(window->cmdForward->isEnabled());
    EXPECT_EQ(window->pnlCurrentPage->text(), QStringLiteral("Page 1"));
    EXPECT_EQ(window->cmbZoom->currentIndex(), -1) << "no entry is selected at start";
    const TPagePicture& page = *Pictures().front();
    EXPECT_EQ(page.toolTip(), QStringLiteral("Sheet 1"));
    // A picture is narrower than its cell by kPreviewGap, so the gap is added back before the
    // width is compared with the full page. A cell of 792 pixels, for example, is 792 x 100 / 1056
    // = 75 percent. The list shows this as text although none of its entries is selected.
    EXPECT_EQ(window->cmbZoom->currentText(),
              ZoomText((page.width() + kPreviewGap) * 100.0 / kLandscape.width()))
        << "the page fills the box across, and the list says how large it is";
    EXPECT_EQ(page.ShadowWidth(), ShadowWidth(page.width(), kLandscape.width()));
}

// The window is made tall and narrow so that the width limits the two landscape pages. That leaves
// spare height, without which the centring could not be told from a page set at the top.
TEST_F(PreviewWindow, TwoPagesShowsTwoPicturesSideBySideCentredDownATallWindow) {
    Open(3, {700, 1100});
    // The handler takes a position in the list, so the entry is looked up by its text and the test
    // does not depend on the order of ZoomEntries.
    window->cmbZoomActivated(static_cast<int>(ZoomEntries().indexOf(QStringLiteral("Two Pages"))));
    const QList<TPagePicture*> pictures = Pictures();
    ASSERT_EQ(ShownPages(), (QList<int>{1, 2}));
    const QRect left = pictures[0]->geometry();
    const QRect right = pictures[1]->geometry();
    EXPECT_EQ(left.top(), right.top());
    EXPECT_EQ(left.size(), right.size());
    EXPECT_GT(right.left(), left.right());
    // The cell runs from the top margin to the gap above the bottom of the box.
    const int cellHeight = window->PageBoxSize().height() - 2 * kPreviewTop - kPreviewGap;
    // The picture keeps kPreviewGap free at the lower edge of its cell, so the space below is
    // measured to that line and not to the cell's own edge.
    const int cellBottom = cellHeight + kPreviewTop - kPreviewGap;
    const int above = left.top() - kPreviewTop;
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge below
    // it. Without that the two distances would differ by a pixel even when they are equal.
    const int below = cellBottom - (left.bottom() + 1);
    // One pixel of difference is allowed because an odd remainder cannot be halved evenly: 301
    // spare rows split into 150 and 151.
    EXPECT_LE(std::abs(above - below), 1) << above << " above, " << below << " below";
    EXPECT_GT(above, 100) << "a tall window leaves room above and below";
    EXPECT_EQ(window->cmbZoom->currentText(),
              ZoomText((left.width() + kPreviewGap) * 100.0 / kLandscape.width()))
        << "the width ratio";
    EXPECT_TRUE(window->sbMultiPage->isChecked());
    // Zero in both editors goes with a view laid out by the zoom list; a grid from the editors has
    // at least one row.
    EXPECT_EQ(window->seRows->value(), 0);
    EXPECT_EQ(window->seCols->value(), 0);
}

// The entry keeps its name, but the page is drawn at 130 percent: 1056 x 1.3 = 1372.8 rounds to
// 1373 and 816 x 1.3 = 1060.8 to 1061. The list must go on showing 200%, so its text cannot be
// worked out from the picture here, as it is for a fitted page.
TEST_F(PreviewWindow, TwoHundredPercentDrawsThePageAtOneHundredAndThirty) {
    Open(3);
    window->cmbZoomActivated(0);
    ASSERT_EQ(Pictures().size(), 1);
    // The cell is 130 percent of the page at 100 percent; the picture leaves the gap.
    EXPECT_EQ(Pictures().front()->size(), QSize(1373 - kPreviewGap, 1061 - kPreviewGap));
    EXPECT_EQ(window->cmbZoom->currentText(), QStringLiteral("200%"));
    EXPECT_EQ(window->ZoomEntry(), 0);
    EXPECT_GT(window->PageBox->widget()->width(), window->PageBoxSize().width())
        << "the page box scrolls";
}

TEST_F(PreviewWindow, APageIsShownAtItsPapersSize) {
    for (const TPaper paper : kPapers) {
        SCOPED_TRACE(PaperName(paper).toStdString());
        Show(test::NumberedPages(3, true, paper), {900, 700});
        window->cmbZoomTyped(QStringLiteral("50%"));
        ASSERT_EQ(Pictures().size(), 1);
        // The expected size follows the window's own resolution and halves the page before the gap
        // comes off. lrint rounds a tie to the even number, so 793 / 2 = 396.5 gives 396 and 1123
        // / 2 = 561.5 gives 562; another way of rounding would be a pixel out for some papers.
        const QSize page = PageSizeAt100(true, window->ResolutionX, window->ResolutionY, paper);
        EXPECT_EQ(Pictures().front()->size(),
                  QSize(static_cast<int>(std::lrint(page.width() / 2.0)) - kPreviewGap,
                        static_cast<int>(std::lrint(page.height() / 2.0)) - kPreviewGap));
    }
}

// The 50 percent is chosen first and then covered by the single-page view. Setting the rows to
// zero has to bring that earlier choice back, at 1056 / 2 = 528, and to ignore the two columns
// entered with it.
TEST_F(PreviewWindow, RowsSetToZeroSetsColumnsToZeroAndTheZoomListDecides) {
    Open(12);
    window->cmbZoomActivated(static_cast<int>(ZoomEntries().indexOf(QStringLiteral("50%"))));
    window->sbOnePageClick();
    // Makes sure the editors have left zero, since otherwise the zeros checked below could simply
    // be left over from the zoom entry.
    ASSERT_EQ(window->seRows->value(), 1);
    SetGrid(0, 2);
    EXPECT_EQ(window->seCols->value(), 0);
    ASSERT_FALSE(Pictures().isEmpty());
    EXPECT_EQ(Pictures().front()->width(), 528 - kPreviewGap) << "half the page's width";
}

// 80 percent of 1056 is 844.8, which rounds to 845. A typed value has no entry of its own, so the
// entry index is -1; text that is no number falls back to 50 percent, 528 pixels, and does not
// keep the 80.
TEST_F(PreviewWindow, ATypedZoomDrawsAtThatPercentage) {
    Open(3);
    window->cmbZoomTyped(QStringLiteral("80%"));
    ASSERT_EQ(Pictures().size(), 1);
    EXPECT_EQ(Pictures().front()->width(), 845 - kPreviewGap);
    EXPECT_EQ(window->ZoomEntry(), -1);
    window->cmbZoomTyped(QStringLiteral("big"));
    EXPECT_EQ(Pictures().front()->width(), 528 - kPreviewGap) << "any other text draws at 50";
}

// No grid is entered first, so this also fixes the starting grid at four cells. Two steps forward
// leave pages 3 to 5 for those cells, and the fourth gets no picture.
TEST_F(PreviewWindow, ShowsAGridFromTheCurrentPageAndLeavesCellsPastTheLastPageEmpty) {
    Open(5);
    window->sbMultiPageClick();
    EXPECT_EQ(ShownPages(), (QList<int>{1, 2, 3, 4}));
    EXPECT_TRUE(window->sbMultiPage->isChecked());
    window->cmdForwardClick();
    window->cmdForwardClick();
    EXPECT_EQ(ShownPages(), (QList<int>{3, 4, 5})) << "paging moves by one page";
    EXPECT_EQ(window->LastShownPage, 5);
    EXPECT_EQ(store->CurrentPage(), 3) << "the grid's first page stays current";
    SetGrid(3, 3);
    EXPECT_EQ(ShownPages(), (QList<int>{3, 4, 5}));
    // In a grid two columns wide the third picture would start a second row, so equal tops show
    // that the new column count was used.
    const QList<TPagePicture*> pictures = Pictures();
    EXPECT_EQ(pictures[0]->y(), pictures[2]->y()) << "one row of three";
}

TEST_F(PreviewWindow, PageUpOnPageOneAndPageDownOnTheLastPageChangeNothing) {
    Open(3);
    // The keys go to the window before the spin box that has the focus.
    window->seRows->setFocus();
    // A spin box that got this key would raise its value by ten steps, so a value still at 1 shows
    // that the window took the key first.
    QTest::keyClick(window->seRows, Qt::Key_PageUp);
    EXPECT_EQ(ShownPages(), QList<int>{1});
    EXPECT_EQ(window->seRows->value(), 1) << "the spin box did not see the key";
    QTest::keyClick(window->seRows, Qt::Key_PageDown);
    QTest::keyClick(window->seRows, Qt::Key_PageDown);
    EXPECT_EQ(ShownPages(), QList<int>{3});
    EXPECT_FALSE(window->cmdForward->isEnabled());
    EXPECT_FALSE(window->cmdLast->isEnabled());
    EXPECT_TRUE(window->cmdBackward->isEnabled());
    // The end of the job is tried in three ways, by key, by the forward handler and by the
    // last-page handler. The handlers are called directly because their buttons are disabled here,
    // so the handlers themselves have to respect the limit.
    QTest::keyClick(window->seRows, Qt::Key_PageDown);
    window->cmdForwardClick();
    window->cmdLastClick();
    EXPECT_EQ(ShownPages(), QList<int>{3});
    EXPECT_EQ(store->CurrentPage(), 3);
    window->cmdFirstClick();
    EXPECT_EQ(ShownPages(), QList<int>{1});
    window->cmdBackwardClick();
    EXPECT_EQ(store->CurrentPage(), 1);
}

// The checks go both to the store's mark and to a drawn pixel, since a frame colour that is set
// but not painted would pass the first alone.
TEST_F(PreviewWindow, AClickMarksThePageAndASecondClickRestoresItsGreyFrame) {
    Open(3);
    window->sbMultiPageClick();
    // This pointer is used after each click, so marking has to repaint the same picture. If a
    // click laid the pages out again, the pointer would be left dangling.
    TPagePicture* second = Pictures()[1];
    EXPECT_EQ(StripPixel(*second), ToQColor(TPagePicture::kUnmarkedColor));
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_TRUE(store->PageMark(2));
    EXPECT_EQ(second->FrameColor(), kMaroon);
    EXPECT_EQ(StripPixel(*second), ToQColor(kMaroon));
    EXPECT_FALSE(store->PageMark(1));
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_FALSE(store->PageMark(2));
    EXPECT_EQ(StripPixel(*second), ToQColor(TPagePicture::kUnmarkedColor));
    QTest::mouseClick(second, Qt::RightButton, {}, QPoint(40, 40));
    EXPECT_FALSE(store->PageMark(2)) << "only the left button marks";
}

// The mark is set in the store while page 2 is out of view, so its colour has to be read when the
// picture is made. Moving on to page 3 shows that the colour does not stick to later pictures.
TEST_F(PreviewWindow, AMarkedPageIsFramedInTheMarkColourWhenItIsShownAgain) {
    Open(3);
    store->SetPageMark(2, true);
    window->cmdForwardClick();
    EXPECT_EQ(StripPixel(*Pictures().front()), ToQColor(kMaroon));
    window->cmdForwardClick();
    EXPECT_EQ(StripPixel(*Pictures().front()), ToQColor(TPagePicture::kUnmarkedColor));
}

// The number typed is past the editor's maximum of 12, and the result has to be the last page, not
// page 9 and not the page shown before. Starting from the grid shows that finishing the edit also
// goes back to the single-page view.
TEST_F(PreviewWindow, NinetyNineTypedInTheEditorOfATwelvePageJobShowsPageTwelveAlone) {
    Open(12);
    window->sbMultiPageClick();
    QTest::mouseDClick(window->pnlCurrentPage, Qt::LeftButton);
    ASSERT_TRUE(window->Editing);
    EXPECT_TRUE(window->sePageNav->isVisible());
    EXPECT_FALSE(window->pnlCurrentPage->isVisible());
    EXPECT_EQ(window->sePageNav->maximum(), 12);
    EXPECT_EQ(window->sePageNav->text(), QStringLiteral("1"));
    QTest::keyClicks(window->sePageNav, QStringLiteral("99"));
    QTest::keyClick(window->sePageNav, Qt::Key_Return);
    EXPECT_FALSE(window->Editing);
    EXPECT_EQ(ShownPages(), QList<int>{12});
    EXPECT_TRUE(window->sbOnePage->isChecked());
    EXPECT_EQ(window->pnlCurrentPage->text(), QStringLiteral("Page 12"));
    EXPECT_TRUE(window->pnlCurrentPage->isVisible());
    EXPECT_FALSE(window->sePageNav->isVisible());
    EXPECT_EQ(window->focusWidget(), window->seRows);
    EXPECT_TRUE(window->isVisible()) << "Enter did not close the window";
}

TEST_F(PreviewWindow, TheEditorFinishesOnTabAndKeepsThePageForAnEmptyText) {
    Open(12);
    window->cmdForwardClick();
    window->pnlCurrentPageDblClick();
    // The editor opens on page 2, so reaching page 7 also shows that typing replaces the old
    // number. Added to it, the digit would make 27, which is past the end and would lead to page
    // 12.
    QTest::keyClicks(window->sePageNav, QStringLiteral("7"));
    QTest::keyClick(window->sePageNav, Qt::Key_Tab);
    EXPECT_EQ(ShownPages(), QList<int>{7});
    window->pnlCurrentPageDblClick();
    QTest::keyClick(window->sePageNav, Qt::Key_Backspace);
    // The down arrow finishes the edit here, just as Tab did above. With the text deleted there is
    // no number to go to, so page 7 stays.
    QTest::keyClick(window->sePageNav, Qt::Key_Down);
    EXPECT_FALSE(window->Editing);
    EXPECT_EQ(ShownPages(), QList<int>{7});
}

// The same key has two meanings, depending on whether the editor is open. The first press must
// drop the typed 5 and go no further; the second, sent to another control, closes the window.
TEST_F(PreviewWindow, EscapeCancelsThePageNumberEditorAndThenClosesTheWindow) {
    Open(12);
    window->pnlCurrentPageDblClick();
    QTest::keyClicks(window->sePageNav, QStringLiteral("5"));
    QTest::keyClick(window->sePageNav, Qt::Key_Escape);
    EXPECT_FALSE(window->Editing);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ShownPages(), QList<int>{1});
    QTest::keyClick(window->seRows, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PreviewWindow, ThePageNumberEditorDoesNotOpenForOnePage) {
    Open(1);
    QTest::mouseDClick(window->pnlCurrentPage, Qt::LeftButton);
    EXPECT_FALSE(window->Editing);
    EXPECT_FALSE(window->sePageNav->isVisible());
}

// Runs through both ways out, the Home key and the exit button. Four links are asserted
// beforehand, so the zero afterwards means that they were released.
TEST_F(PreviewWindow, HomeAndExitCloseTheWindowAndReleaseEveryPicture) {
    for (const bool home : {true, false}) {
        Open(5);
        window->sbMultiPageClick();
        ASSERT_EQ(LinkedPictures(*store), 4);
        if (home)
            QTest::keyClick(window->cmbZoom, Qt::Key_Home);
        else
            QTest::mouseClick(window->cmdLeave, Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(LinkedPictures(*store), 0);
        EXPECT_TRUE(Pictures().isEmpty()) << "the pictures are gone, not hidden";
        EXPECT_EQ(store->CurrentPage(), 1) << "the first page shown stays current";
    }
}

TEST_F(PreviewWindow, AWindowThatOutlivesItsStoreLetsItsPicturesGoWithoutIt) {
    Open(5);
    window->sbMultiPageClick();
    // Deletes the store under an open window, the reverse of the order the fixture keeps.
    // SetPageStore then has to drop the old pictures without calling into the old store, whose
    // pages are gone.
    store.reset();
    auto next = test::NumberedPages(2);
    window->SetPageStore(next.get());
    EXPECT_TRUE(Pictures().isEmpty());
    // The new store gets no pictures until this call. The grid view is still on, so both of its
    // pages are linked.
    window->LayoutPages();
    EXPECT_EQ(LinkedPictures(*next), 2);
    // The window goes first, while the pages are there to be unlinked and counted; the local store
    // is destroyed when the test ends.
    window.reset();
    EXPECT_EQ(LinkedPictures(*next), 0) << "no page links to a picture that is gone";
}

TEST_F(PreviewWindow, ThePrintButtonAsksTheOwnerToPrintWithTheWindowAsOwner) {
    Open(3);
    QWidget* owner = nullptr;
    int calls = 0;
    window->OnPrint = [&](QWidget* w) {
        owner = w;
        ++calls;
    };
    QTest::mouseClick(window->sbPrint, Qt::LeftButton);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(owner, window.get());
}

TEST_F(PreviewWindow, PagingThroughAThousandPagesHoldsOnlyThePicturesShown) {
    Open(1000, {500, 400});
    window->sbMultiPageClick();
    for (int step = 1; step < 1000; ++step) {
        window->cmdForwardClick();
        // After a number of steps the grid starts one page further on than that number, which
        // leaves 1000 - step pages. After 996 steps four are left, after 997 three, and after the
        // last step just page 1000.
        const int shown = std::min(4, 1000 - step);
        ASSERT_EQ(Pictures().size(), shown) << "after " << step << " pages";
        ASSERT_EQ(LinkedPictures(*store), shown) << "after " << step << " pages";
    }
    EXPECT_EQ(ShownPages(), QList<int>{1000});
}

// Takes the fingerprint before and after a tour of the preview: each zoom entry, the grid, paging,
// marking and closing. Marks are part of the fingerprint, so the page is clicked twice to leave
// its mark as it was.
TEST_F(PreviewWindow, PreviewingLeavesTheRecordingAsItWas) {
    std::unique_ptr<TSourceCodePrint> listing = test::LedgerListing();
    ASSERT_TRUE(listing);
    const QStringList before = test::Fingerprint(*listing->PageStore);
    ASSERT_GT(listing->PageStore->PageCount(), 2);
    // Just the store moves into the fixture. The listing object ends with the test body, before
    // the fixture destroys the window and the store.
    Show(std::move(listing->PageStore), {900, 700});
    for (int entry = 0; entry < ZoomEntries().size(); ++entry)
        window->cmbZoomActivated(entry);
    window->sbMultiPageClick();
    window->cmdForwardClick();
    QTest::mouseClick(Pictures().front(), Qt::LeftButton);
    QTest::mouseClick(Pictures().front(), Qt::LeftButton);
    SetGrid(3, 3);
    window->cmdFirstClick();
    window->close();
    EXPECT_EQ(test::Fingerprint(*store), before);
}

TEST_F(PreviewWindow, APictureIsThePageReplayedAtTheScreensDevicePixels) {
    std::unique_ptr<TSourceCodePrint> listing = test::LedgerListing();
    ASSERT_TRUE(listing);
    TVirtCanvas& canvas = *listing->PageStore->Page(2)->Canvas;
    QWidget box;
    for (const qreal ratio : {1.0, 2.0}) {
        TPagePicture picture(2, &box);
        // 330 x 255 has the proportions of 1056 x 816, so the page is not distorted. At ratio 2
        // the image has to hold 660 x 510 pixels while the widget keeps its logical size.
        picture.Render(canvas, QRect(10, 10, 330, 255), 4, TPagePicture::kUnmarkedColor, ratio);
        const QImage& image = picture.Picture();
        ASSERT_EQ(image.size(), QSize(330, 255) * ratio) << "never a small bitmap scaled up";
        EXPECT_EQ(image.devicePixelRatio(), ratio);
        EXPECT_EQ(picture.size(), QSize(330, 255));
        // Inside the frame strips the picture is the page as a PNG of that size shows it.
        const QImage page = RenderPageImage(canvas, image.size());
        const int strip = static_cast<int>(4 * ratio);
        QImage copy = image;
        copy.setDevicePixelRatio(1);
        // The right and bottom strips carry the frame, which the exported page does not have, so
        // both are left out of the comparison. Both sides are then converted to one format,
        // because QImage also compares formats.
        const QRect inside(0, 0, image.width() - strip, image.height() - strip);
        EXPECT_EQ(copy.copy(inside).convertToFormat(QImage::Format_RGB32),
                  page.copy(inside).convertToFormat(QImage::Format_RGB32))
            << "at ratio " << ratio;
        // Two blank images would be equal as well, so the page must have something drawn on it.
        EXPECT_FALSE(test::Ink(page.copy(inside)).isEmpty());
    }
}

// Shows the Ledger module's listing at one page and in a 2 x 2 grid; with
// VELLIX_PREVIEW_SHOTS naming a folder, the window is saved there as preview-1.png and
// preview-2x2.png to be looked at.
TEST_F(PreviewWindow, ShowsARealListingAtOnePageAndInATwoByTwoGrid) {
    std::unique_ptr<TSourceCodePrint> listing = test::LedgerListing();
    ASSERT_TRUE(listing);
    Show(std::move(listing->PageStore), {1100, 820});
    window->setWindowTitle(QStringLiteral("examples/ledger/modData.bas") + TfrmPreview::kCaption);
    const QString folder = qEnvironmentVariable("VELLIX_PREVIEW_SHOTS");
    // Lets pending events run before the window is drawn, so the shot has the latest layout. The
    // window is drawn even when no folder is named, which leaves saving as the one step that is
    // skipped.
    const auto shoot = [&](const QString& name) {
        QApplication::processEvents();
        const QImage shot = window->grab().toImage();
        if (!folder.isEmpty()) shot.save(QDir(folder).filePath(name));
        return shot;
    };
    window->cmdForwardClick();
    ASSERT_EQ(Pictures().size(), 1);
    EXPECT_FALSE(test::Ink(Pictures().front()->Picture()).isEmpty());
    shoot(QStringLiteral("preview-1.png"));
    // The preview stands on page 2, so the grid shows pages 2 to 5 and the marked page is among
    // them. The mark goes in before the grid is laid out, because setting it in the store does not
    // go through the picture's click.
    store->SetPageMark(3, true);
    window->sbMultiPageClick();
    ASSERT_EQ(Pictures().size(), 4);
    for (const TPagePicture* picture : Pictures())
        EXPECT_FALSE(test::Ink(picture->Picture()).isEmpty()) << picture->Number();
    shoot(QStringLiteral("preview-2x2.png"));
    store->SetPageMark(3, false);
}

} // namespace
