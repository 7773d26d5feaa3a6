// The preview's pages as a screen reader reads them and as a keyboard user marks them: each
// page a check box "Page N", described by the page's name, checked while it is marked; its
// toggle action, Space, and a click all mark it in the page store alike, and Tab moves from
// page to page.

#include "AccessibleSupport.h"
#include "gui/preview/FrmPreview.h"
#include "gui/preview/PagePicture.h"
#include "gui/preview/PreviewPages.h"
#include "render/PageStorage.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QSpinBox>
#include <QTest>

using namespace vellix;
using test::Accessible;
using test::Description;
using test::Name;

namespace {

struct PreviewPages : ::testing::Test {
    std::unique_ptr<TPageStorage> store = test::NumberedPages(6);
    std::unique_ptr<TfrmPreview> window;

    PreviewPages() {
        InstallAccessibility();
        store->FirstPage();
        window = std::make_unique<TfrmPreview>();
        window->SetPageStore(store.get());
        window->resize(900, 700);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->seRows->setValue(2);
        window->seCols->setValue(2);
        window->cmdRefreshClick();
    }
    ~PreviewPages() override { window.reset(); }

    TPagePicture* Page(int number) {
        for (TPagePicture* picture : window->Pictures())
            if (picture->Number() == number) return picture;
        ADD_FAILURE() << "page " << number << " is not shown";
        return nullptr;
    }
    bool Checked(int number) { return Accessible(Page(number))->state().checked; }
};

} // namespace

TEST_F(PreviewPages, EachShownPageIsACheckBoxNamedByItsNumber) {
    ASSERT_EQ(window->Pictures().size(), 4);
    store->SetPageMark(3, true);
    for (TPagePicture* picture : window->Pictures()) {
        QAccessibleInterface* iface = Accessible(picture);
        const int n = picture->Number();
        EXPECT_EQ(iface->role(), QAccessible::CheckBox);
        EXPECT_EQ(Name(iface), QStringLiteral("Page %1").arg(n));
        EXPECT_EQ(Description(iface), store->Page(n)->Name) << "the page's name";
        EXPECT_TRUE(iface->state().checkable);
        EXPECT_EQ(bool(iface->state().checked), n == 3) << n;
        EXPECT_TRUE(iface->state().focusable) << n;
    }
}

TEST_F(PreviewPages, TheToggleActionSpaceAndAClickMarkAPageAlike) {
    const struct {
        const char* how;
        std::function<void(TPagePicture*)> toggle;
    } ways[] = {
        {"toggle action",
         [](TPagePicture* p) {
             Accessible(p)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
         }},
        {"Space", [](TPagePicture* p) { QTest::keyClick(p, Qt::Key_Space); }},
        {"click", [](TPagePicture* p) { QTest::mouseClick(p, Qt::LeftButton); }},
    };
    for (const auto& way : ways) {
        TPagePicture* page = Page(2);
        ASSERT_TRUE(page);
        way.toggle(page);
        EXPECT_TRUE(store->PageMark(2)) << way.how;
        EXPECT_TRUE(Checked(2)) << way.how;
        EXPECT_EQ(page->FrameColor(), window->SelectedColor) << way.how;
        way.toggle(page);
        EXPECT_FALSE(store->PageMark(2)) << way.how;
        EXPECT_FALSE(Checked(2)) << way.how;
    }
}

TEST_F(PreviewPages, TabMovesFromPageToPageAndPagingKeepsTheFocusOnAPage) {
    Page(1)->setFocus();
    QApplication::processEvents();
    for (int n = 2; n <= 4; ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Page(n)) << n;
    }
    // Page Down lays the pages out again from page 2; the focus stays among them.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    auto* focused = qobject_cast<TPagePicture*>(QApplication::focusWidget());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->Number(), 2);
    QTest::keyClick(focused, Qt::Key_Space);
    EXPECT_TRUE(store->PageMark(2));
}
TEST_F(PreviewPages, ThePageTheKeyboardIsOnIsOutlinedAndItsPictureLeftAlone) {
    Page(1)->setFocus();
    QTest::keyClick(Page(1), Qt::Key_Tab);
    TPagePicture* page = Page(2);
    ASSERT_TRUE(page->hasFocus());
    QImage shown = page->grab().toImage();
    shown.setDevicePixelRatio(1);
    const QPoint onOutline(3, page->height() / 2);
    const QColor highlight = page->palette().color(QPalette::Highlight);
    // The dashes run down the left edge: some pixels there are the highlight colour.
    int highlighted = 0;
    for (int y = 3; y < page->height() - page->ShadowWidth() - 4; ++y)
        highlighted += shown.pixelColor(onOutline.x(), y) == highlight;
    EXPECT_GT(highlighted, page->height() / 4);
    // The page's own picture has no outline: the focus is drawn over it, not into it.
    QImage picture = page->Picture();
    picture.setDevicePixelRatio(1);
    EXPECT_NE(picture.pixelColor(onOutline * page->devicePixelRatioF()), highlight);
    // Another page has no outline.
    QImage other = Page(3)->grab().toImage();
    other.setDevicePixelRatio(1);
    EXPECT_NE(other.pixelColor(onOutline), highlight);
}

TEST_F(PreviewPages, CtrlGOpensThePageNumberFromTheKeyboard) {
    window->seRows->setFocus();
    QTest::keyClick(window->seRows, Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(window->Editing);
    EXPECT_EQ(QApplication::focusWidget(), window->sePageNav);
    EXPECT_EQ(test::Name(Accessible(window->sePageNav)), QStringLiteral("Page number"));
    QTest::keyClicks(window->sePageNav, QStringLiteral("5"));
    QTest::keyClick(window->sePageNav, Qt::Key_Return);
    EXPECT_FALSE(window->Editing);
    EXPECT_EQ(window->FirstShownPage, 5);
}
