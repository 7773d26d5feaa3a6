// The preview component as the main window uses it: the caption, the modal window that
// starts at the first page and gives its pictures back when it closes, the print request
// passed on to the owner, and our own cursors over the pages.

#include "gui/preview/PrintPreview.h"

#include "gui/ModalAnswers.h"
#include "gui/preview/FrmPreview.h"
#include "gui/preview/PagePicture.h"
#include "PreviewPages.h"

#include <gtest/gtest.h>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

using namespace vellix;
using test::AnswerNextModal;

namespace {

TEST(PrintPreview, CaptionIsTheTitleFollowedByPreviewWithoutASpace) {
    TPrintPreview preview;
    // With no title set the suffix stands alone; nothing, not even a blank, comes before it.
    EXPECT_EQ(preview.Window()->windowTitle(), QStringLiteral("(Preview)"));
    preview.SetTitle(QStringLiteral("/home/ann/Ledger/modData.bas"));
    EXPECT_EQ(preview.Window()->windowTitle(),
              QStringLiteral("/home/ann/Ledger/modData.bas(Preview)"));
    preview.SetTitle(QStringLiteral("Vellix - Clipboard Print"));
    EXPECT_EQ(preview.Window()->windowTitle(), QStringLiteral("Vellix - Clipboard Print(Preview)"));
}

TEST(PrintPreview, MarksPagesInMaroonByDefault) {
    TPrintPreview preview;
    // The low byte of a TColor is red, so 0x000080 is red 128 without green or blue. Read as
    // RRGGBB the same number would be navy.
    EXPECT_EQ(preview.Window()->SelectedColor, TColor{0x000080});
}

TEST(PrintPreview, ShowsTheFirstPageModallyAndReleasesThePicturesOnClosing) {
    auto store = test::NumberedPages(4);
    // Page 3 is made current so that the check for page 1 means something: a preview that opened
    // on the store's current page would show 3.
    store->SelectPage(3);
    TPrintPreview preview;
    preview.SetPageStore(store.get());
    bool answered = false;
    // The answer has to be set up before ShowPreview, which returns only after the window has
    // closed. `answered` proves that the checks in here ran at all.
    AnswerNextModal<TfrmPreview>([&](TfrmPreview* window) {
        answered = true;
        EXPECT_TRUE(window->isModal());
        EXPECT_TRUE(window->isEnabled());
        EXPECT_EQ(window->FirstShownPage, 1);
        EXPECT_EQ(window->Pictures().size(), 1);
        EXPECT_EQ(test::LinkedPictures(*store), 1);
        // One step forward from page 1 makes page 2 the last one shown, which is the page the
        // store must still have as current after closing.
        window->cmdForwardClick();
        QTest::keyClick(window, Qt::Key_Escape);
    });
    preview.ShowPreview();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(preview.Window()->isVisible());
    EXPECT_EQ(test::LinkedPictures(*store), 0);
    EXPECT_EQ(store->CurrentPage(), 2) << "the page last shown first stays current";
}

TEST(PrintPreview, PassesThePrintButtonOnWithThePreviewAsTheOwnerWindow) {
    auto store = test::NumberedPages(2);
    TPrintPreview preview;
    preview.SetPageStore(store.get());
    QList<QWidget*> owners;
    QObject::connect(&preview, &TPrintPreview::PrintRequested,
                     [&owners](QWidget* owner) { owners << owner; });
    preview.Window()->sbPrintClick();
    EXPECT_EQ(owners, QList<QWidget*>{preview.Window()});
}

TEST(PrintPreview, ShowsItsOwnSelectingCursorOverThePages) {
    // The preview gets a bare pointer to the store. Declared first, the store is destroyed last
    // and outlives the preview that refers to it.
    auto store = test::NumberedPages(2);
    TPrintPreview preview;
    for (const TCursorSlot slot : {TCursorSlot::ZoomIn, TCursorSlot::ZoomOut, TCursorSlot::Select})
        EXPECT_TRUE(preview.Cursors().IsOwnPicture(slot)) << static_cast<int>(slot);
    const QCursor& select = preview.Cursors().Cursor(TCursorSlot::Select);
    EXPECT_EQ(select.shape(), Qt::BitmapCursor);
    EXPECT_EQ(select.hotSpot(), QPoint(3, 2));
    EXPECT_EQ(preview.Cursors().Cursor(TCursorSlot::ZoomIn).hotSpot(), QPoint(12, 12));

    preview.SetPageStore(store.get());
    TfrmPreview& window = *preview.Window();
    window.resize(700, 500);
    window.show();
    ASSERT_EQ(window.Pictures().size(), 1);
    const TPagePicture& page = *window.Pictures().front();
    EXPECT_EQ(page.cursor().shape(), Qt::BitmapCursor);
    // Equal cache keys mean that both cursors share one pixmap, so the page carries the
    // component's Select cursor and not just some bitmap cursor.
    EXPECT_EQ(page.cursor().pixmap().cacheKey(), select.pixmap().cacheKey());
    EXPECT_NE(window.PageBox->cursor().shape(), Qt::BitmapCursor)
        << "the page box's is the default";
    window.close();
}

} // namespace
