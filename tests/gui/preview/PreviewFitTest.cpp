// The preview where screens are small or scaled up (the whole binary runs a second time at
// QT_SCALE_FACTOR=2): the toolbar keeps every control in reach, "Page Width" fits the page
// beside the vertical scroll bar without a horizontal one, and a marked page stands out at
// every zoom, sampled on the pictures' pixels.

#include "gui/preview/FrmPreview.h"
#include "gui/preview/PagePicture.h"
#include "gui/preview/PreviewGeometry.h"
#include "PreviewPages.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace vellix;

namespace {

constexpr TColor kMaroon = 0x000080;

class PreviewFit : public ::testing::Test {
protected:
    std::unique_ptr<TPageStorage> store;
    std::unique_ptr<TfrmPreview> window;

    void Open(int pages, QSize size, bool landscape = true) {
        window.reset();
        store = test::NumberedPages(pages, landscape);
        store->FirstPage();
        window = std::make_unique<TfrmPreview>();
        window->SetPageStore(store.get());
        window->resize(size);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void Choose(const char* entry) {
        window->cmbZoomActivated(static_cast<int>(ZoomEntries().indexOf(QString::fromLatin1(entry))));
        // The scroll bars follow the page box's new size on the next turn of the loop.
        QCoreApplication::processEvents();
    }

    // The controls of the toolbar, each of which must be wholly inside the window.
    QList<QWidget*> ToolbarControls() const {
        return {window->sbPrint,  window->sbOnePage,   window->sbMultiPage, window->Label1,
                window->seRows,   window->Label2,      window->seCols,      window->cmdRefresh,
                window->cmbZoom,  window->cmdFirst,    window->cmdBackward, window->cmdForward,
                window->cmdLast,  window->cmdLeave};
    }
};

// Whether the device pixel at `at` (in the widget's pixels) of the picture is the colour.
bool PixelIs(const TPagePicture& picture, QPointF at, TColor colour) {
    QImage image = picture.Picture();
    const qreal ratio = image.devicePixelRatio();
    image.setDevicePixelRatio(1);
    const QPoint pixel(static_cast<int>(at.x() * ratio), static_cast<int>(at.y() * ratio));
    return image.pixelColor(pixel) == ToQColor(colour);
}

} // namespace

TEST_F(PreviewFit, TheToolbarKeepsEveryControlAndExitInReachAtAnyWidth) {
    for (const int width : {1400, 900, 640, 480, 320}) {
        SCOPED_TRACE(width);
        Open(3, {width, 600});
        window->resize(width, 600);
        QCoreApplication::processEvents();
        const QRect inside = window->rect();
        for (const QWidget* control : ToolbarControls()) {
            ASSERT_TRUE(control->isVisible()) << control->objectName().toStdString();
            const QRect at(control->mapTo(window.get(), QPoint(0, 0)), control->size());
            EXPECT_TRUE(inside.contains(at)) << control->objectName().toStdString();
            EXPECT_TRUE(QRect(QPoint(0, 0), window->Panel2->size())
                            .contains(QRect(control->mapTo(window->Panel2, QPoint(0, 0)),
                                            control->size())))
                << "on the toolbar: " << control->objectName().toStdString();
        }
        // Exit stands at the right end of the first line.
        const QRect exit(window->cmdLeave->mapTo(window.get(), QPoint(0, 0)),
                         window->cmdLeave->size());
        EXPECT_LE(exit.top(), window->sbPrint->mapTo(window.get(), QPoint(0, 0)).y() + 8);
        EXPECT_GE(exit.right(), inside.right() - 24);
        // The page box starts below the toolbar, however many lines it took.
        EXPECT_GE(window->PageBox->y(), window->Panel2->geometry().bottom());
        EXPECT_FALSE(window->Pictures().isEmpty());
    }
}

TEST_F(PreviewFit, PageWidthFitsBesideTheVerticalBarWithoutAHorizontalOne) {
    const struct {
        bool landscape;
        QSize window;
    } cases[] = {{false, {900, 700}}, {true, {900, 500}}, {false, {480, 560}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.width());
        Open(3, c.window, c.landscape);
        Choose("Page Width");
        const QScrollBar* down = window->PageBox->verticalScrollBar();
        const QScrollBar* across = window->PageBox->horizontalScrollBar();
        EXPECT_GT(down->maximum(), 0) << "a page fitted to the width is taller than the box";
        EXPECT_TRUE(down->isVisible());
        EXPECT_EQ(across->maximum(), 0);
        EXPECT_FALSE(across->isVisible());
        ASSERT_EQ(window->Pictures().size(), 1);
        // And it does fill the width the bar leaves.
        const int room = window->PageBox->viewport()->width();
        const int right = window->Pictures().front()->geometry().right() + 1;
        EXPECT_LE(right + kPreviewGap, room);
        EXPECT_GE(right + 2 * kPreviewGap + 2, room);
    }
}

TEST_F(PreviewFit, AZoomLargerThanTheBoxStillScrollsBothWays) {
    Open(3, {600, 500});
    Choose("200%");
    EXPECT_GT(window->PageBox->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(window->PageBox->horizontalScrollBar()->maximum(), 0);
}

TEST_F(PreviewFit, AMarkedPageIsRingedPlainlyAtEveryZoom) {
    // A 3 x 3 grid, each zoom entry, and a zoomed view of several pages across.
    const struct {
        const char* zoom; // none: the grid
        int rows;
        int cols;
    } cases[] = {{nullptr, 3, 3}, {nullptr, 2, 2}, {"10%", 0, 0}, {"25%", 0, 0},
                 {"50%", 0, 0},   {"100%", 0, 0},  {"Whole Page", 0, 0},
                 {"Two Pages", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom ? c.zoom : "grid");
        Open(12, {1000, 760});
        if (c.zoom) {
            Choose(c.zoom);
        } else {
            window->seRows->setValue(c.rows);
            window->seCols->setValue(c.cols);
            window->cmdRefreshClick();
        }
        ASSERT_FALSE(window->Pictures().isEmpty());
        TPagePicture& page = *window->Pictures().front();
        QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(page.width() / 2, page.height() / 2));
        ASSERT_TRUE(store->PageMark(page.Number()));
        const int ring = page.MarkRing();
        EXPECT_GE(ring, TPagePicture::kMarkRing);
        const int strip = page.ShadowWidth();
        const qreal w = page.width() - strip;
        const qreal h = page.height() - strip;
        // Every side of the page, across the whole ring; the corners of the shadow stay grey.
        for (const qreal depth : {0.0, ring / 2.0, ring - 1.0})
            for (const QPointF at : {QPointF(depth, h / 2), QPointF(w - 1 - depth, h / 2),
                                     QPointF(w / 2, depth), QPointF(w / 2, h - 1 - depth)})
                EXPECT_TRUE(PixelIs(page, at, kMaroon)) << at.x() << "," << at.y();
        EXPECT_FALSE(PixelIs(page, QPointF(w / 2, h / 2), kMaroon)) << "the page stays visible";
        // Every other picture shown is unmarked, with no ring.
        for (const TPagePicture* other : window->Pictures())
            if (other != &page) {
                EXPECT_FALSE(PixelIs(*other, QPointF(1, h / 2), kMaroon)) << other->Number();
            }
        // A second click takes the ring off again and shows the page as it was.
        const QImage before = page.Picture();
        QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(page.width() / 2, page.height() / 2));
        EXPECT_FALSE(store->PageMark(page.Number()));
        EXPECT_FALSE(PixelIs(page, QPointF(ring / 2.0, h / 2), kMaroon));
        EXPECT_NE(page.Picture(), before);
    }
}
