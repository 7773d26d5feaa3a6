// The drag panel: the pixels of its frame, and what a drag with each button moves.

#include "gui/controls/DragBlotter.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>

using namespace vellix;

namespace {

// Checks the drag panel in two halves: the geometry and colours of its frame, and the effect of
// mouse events on it. The frame tests go from the pixels of a line, through the rectangles of a
// shape, to a painted panel read back as an image. The drag tests send press, move and release
// straight to a widget and compare the outline and the final position with the distance moved.
// They share a shown window whose panel is set to move it.
TEST(DragBlotterFrame, ALineSetsItsStartButNotItsEnd) {
    const std::vector<QPoint> across = BlotterLinePixels({2, 3}, {5, 3});
    EXPECT_EQ(across, (std::vector<QPoint>{{2, 3}, {3, 3}, {4, 3}}));
    // Direction matters: the same two ends now set pixel 5 and leave out pixel 2.
    const std::vector<QPoint> backwards = BlotterLinePixels({5, 3}, {2, 3});
    EXPECT_EQ(backwards, (std::vector<QPoint>{{5, 3}, {4, 3}, {3, 3}}));
    const std::vector<QPoint> mitre = BlotterLinePixels({1, 15}, {4, 12});
    EXPECT_EQ(mitre, (std::vector<QPoint>{{1, 15}, {2, 14}, {3, 13}}));
    // A line that ends where it starts has its one pixel left out and sets nothing.
    EXPECT_TRUE(BlotterLinePixels({7, 7}, {7, 7}).empty());
}

TEST(DragBlotterFrame, AStraightLineIsOneRectangleOfThePixelsItSets) {
    // Drawn upwards from y 39 to 24, it sets 39 down to 25, so the rectangle starts at 25 and is
    // 15 high.
    const TBlotterShape up{TBlotterShape::Kind::Line, {1, 39}, {1, 24}, kBlotterYellow, 0};
    const auto fills = BlotterShapeFills(up);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].Rect, QRect(1, 25, 1, 15));
    EXPECT_EQ(fills[0].Color, kBlotterYellow);
}

TEST(DragBlotterFrame, ARectangleLeavesOutItsRightAndBottomWhicheverWayItsCornersCome) {
    // From (2,2) to (12,5) the fill takes columns 2 to 11 and rows 2 to 4, hence 10 by 3. Outline
    // and inside share a colour, so one fill is enough.
    const TBlotterShape given{
        TBlotterShape::Kind::Rectangle, {2, 2}, {12, 5}, kBlotterOlive, kBlotterOlive};
    TBlotterShape reversed = given;
    std::swap(reversed.From, reversed.To);
    const auto fills = BlotterShapeFills(given);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].Rect, QRect(2, 2, 10, 3));
    EXPECT_EQ(BlotterShapeFills(reversed), fills);

    // With two colours the outline comes first as a full 8 by 6 rectangle and the inside follows,
    // one pixel in on each side. The order matters, as the second fill covers the middle of the
    // first.
    const TBlotterShape face{TBlotterShape::Kind::Rectangle, {0, 0}, {8, 6}, kBlack, kWhite};
    EXPECT_EQ(BlotterShapeFills(face), (std::vector<TBlotterFill>{{QRect(0, 0, 8, 6), kBlack},
                                                                  {QRect(1, 1, 6, 4), kWhite}}));
}

// Points of a 60 x 50 navy panel and the colour each must have once the frame is painted.
struct FramePixel {
    QPoint at;
    TColor color;
    // Names the spot in the failure message, since coordinates alone say little.
    const char* what;
};

TEST(DragBlotterFrame, PaintsTheRailsCornersAndFace) {
    // Right and bottom points are written from W and H, so they keep their distance from those
    // edges if the size changes.
    constexpr int W = 60;
    constexpr int H = 50;
    const FramePixel table[] = {
        {{0, 25}, kBlack, "outer rail"},
        {{1, 25}, kBlotterSilver, "silver rail"},
        {{2, 25}, kBlotterNavy, "face between the rails"},
        {{4, 25}, kBlack, "inner rail"},
        {{W - 4, 25}, kBlotterSilver, "right silver rail"},
        {{W - 1, 25}, kBlack, "right outer rail"},
        {{30, 1}, kBlotterSilver, "top silver rail"},
        {{30, H - 4}, kBlotterSilver, "bottom silver rail"},
        {{30, 25}, kBlotterNavy, "face"},
        {{3, 3}, kBlotterOlive, "top left corner piece"},
        {{1, 8}, kBlotterYellow, "top left highlight"},
        {{0, 5}, kBlack, "top left outer edge"},
        {{5, 8}, kBlack, "top left inner shadow"},
        {{2, 14}, kBlack, "top left mitre"},
        {{3, H - 3}, kBlotterOlive, "bottom left corner piece"},
        {{1, H - 10}, kBlotterYellow, "bottom left highlight"},
        {{8, H - 5}, kBlotterYellow, "bottom left inner highlight"},
        {{W - 3, H - 3}, kBlotterOlive, "bottom right corner piece"},
        {{W - 8, H - 5}, kBlotterYellow, "bottom right inner highlight"},
        {{W - 5, H - 8}, kBlotterYellow, "bottom right inner highlight, upright"},
        {{W - 3, 3}, kBlotterOlive, "top right corner piece"},
        {{W - 5, 8}, kBlotterYellow, "top right inner highlight"},
        {{W - 8, 5}, kBlack, "top right inner shadow"},
        {{W - 8, 0}, kBlack, "top right outer edge"},
    };
    TDragBlotter panel;
    panel.resize(W, H);
    // grab() renders the widget into a pixmap, so the panel need not be shown.
    const QImage image = panel.grab().toImage();
    for (const FramePixel& p : table)
        EXPECT_EQ(FromQColor(image.pixelColor(p.at)), p.color)
            << p.what << " at " << p.at.x() << "," << p.at.y();
}

TEST(DragBlotterFrame, PaintsInThePanelsColour) {
    TDragBlotter panel;
    panel.resize(40, 40);
    panel.SetColor(0x008000);
    EXPECT_EQ(FromQColor(panel.grab().toImage().pixelColor(20, 20)), 0x008000u);
}

// A window holding a panel that moves it, and a child panel that moves itself.
class Dragging : public ::testing::Test {
protected:
    QWidget window;
    // Owned by the window as its parent, so the fixture does not delete it.
    TDragBlotter* panel = new TDragBlotter(&window);

    void SetUp() override {
        // Without a frame, the window's position and its frame rectangle share a top left corner.
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.resize(200, 160);
        window.move(100, 80);
        panel->setGeometry(0, 0, 200, 160);
        panel->SetMoveWho(TWhoToMove::mwParent);
        window.show();
    }

    // The position is in the widget's own coordinates; the global one is worked out from where the
    // widget is at that moment. sendEvent delivers before it returns, so a test can check the
    // result on the next line.
    static void Send(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button,
                     Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(to->mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(to, &event);
    }
    static void Press(QWidget* to, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Send(to, QEvent::MouseButtonPress, at, button, button);
    }
    static void Move(QWidget* to, QPoint at, Qt::MouseButton held = Qt::LeftButton) {
        // A move changes no button, so the button goes in the held set alone.
        Send(to, QEvent::MouseMove, at, Qt::NoButton, held);
    }
    static void Release(QWidget* to, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Send(to, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
};

TEST_F(Dragging, ALeftDragOutlinesTheWindowAndMovesItOnRelease) {
    const QPoint before = window.pos();
    const QRect frame = window.frameGeometry();
    Press(panel, {20, 20});
    EXPECT_TRUE(panel->IsDragging());
    EXPECT_EQ(panel->OutlineRect(), frame);
    Move(panel, {50, 35});
    // The offset is the pointer's distance from the press: 50 - 20 and 35 - 20.
    EXPECT_EQ(panel->OutlineRect(), frame.translated(30, 15));
    EXPECT_EQ(window.pos(), before) << "nothing moves before the release";
    Release(panel, {50, 35});
    EXPECT_EQ(window.pos(), before + QPoint(30, 15));
    EXPECT_FALSE(panel->IsDragging());
    EXPECT_TRUE(panel->OutlineRect().isNull());
}

TEST_F(Dragging, ThePanelHoldsTheMouseFromPressToRelease) {
    // The outline's windows come up under the pressed button; without the capture the
    // window system hands them the rest of the drag.
    Press(panel, {20, 20});
    EXPECT_EQ(QWidget::mouseGrabber(), panel);
    Release(panel, {30, 30});
    // The capture has to end with the drag, or the panel would go on taking mouse events meant for
    // other widgets.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(Dragging, APressAndReleaseWithoutMovementLeavesTheWindowWhereItIs) {
    const QPoint before = window.pos();
    Press(panel, {20, 20});
    Release(panel, {20, 20});
    EXPECT_EQ(window.pos(), before);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(panel->IsDragging());
    // A click shows the outline too, so the release must clear it even when nothing moved.
    EXPECT_TRUE(panel->OutlineRect().isNull());
}

TEST_F(Dragging, AMoveBackToTheStartMovesNothing) {
    const QPoint before = window.pos();
    Press(panel, {20, 20});
    Move(panel, {60, 60});
    // The move counts from the press to the release, here 0; the stop at (60,60) leaves no trace.
    Release(panel, {20, 20});
    EXPECT_EQ(window.pos(), before);
}

TEST_F(Dragging, ARightButtonDragDoesNothing) {
    const QPoint before = window.pos();
    Press(panel, {20, 20}, Qt::RightButton);
    EXPECT_FALSE(panel->IsDragging());
    Move(panel, {80, 60}, Qt::RightButton);
    EXPECT_TRUE(panel->OutlineRect().isNull());
    Release(panel, {80, 60}, Qt::RightButton);
    EXPECT_EQ(window.pos(), before);
}

TEST_F(Dragging, TheRightButtonReleasedDuringALeftDragDoesNotEndIt) {
    const QPoint before = window.pos();
    Press(panel, {20, 20});
    // The drag ends with the button that began it. The left release that follows still measures
    // from x 20, giving 20.
    Release(panel, {40, 20}, Qt::RightButton);
    EXPECT_TRUE(panel->IsDragging());
    Release(panel, {40, 20});
    EXPECT_EQ(window.pos(), before + QPoint(20, 0));
}

TEST_F(Dragging, APanelThatMovesNothingIgnoresTheDrag) {
    const QPoint before = window.pos();
    panel->SetMoveWho(TWhoToMove::mwNone);
    Press(panel, {20, 20});
    EXPECT_FALSE(panel->IsDragging());
    Move(panel, {80, 60});
    Release(panel, {80, 60});
    EXPECT_EQ(window.pos(), before);
}

TEST_F(Dragging, APanelThatMovesItselfIsOutlinedInItsParentAndMovesThere) {
    auto* tile = new TDragBlotter(panel);
    tile->setGeometry(40, 30, 50, 40);
    tile->SetMoveWho(TWhoToMove::mwSelf);
    // A child added to a window already on screen stays hidden until it is shown.
    tile->show();
    const QPoint windowBefore = window.pos();
    Press(tile, {10, 10});
    EXPECT_EQ(tile->OutlineRect(), QRect(40, 30, 50, 40));
    Move(tile, {25, 5});
    // The outline is in the parent's coordinates: 40 + (25 - 10) = 55 and 30 + (5 - 10) = 25.
    EXPECT_EQ(tile->OutlineRect(), QRect(55, 25, 50, 40));
    Release(tile, {25, 5});
    EXPECT_EQ(tile->geometry(), QRect(55, 25, 50, 40));
    // The panel under the tile is set to move the window, so this shows that the tile's drag does
    // not reach it.
    EXPECT_EQ(window.pos(), windowBefore);
}

TEST_F(Dragging, HidingThePanelInTheMiddleOfADragLeavesNoOutline) {
    Press(panel, {20, 20});
    Move(panel, {30, 30});
    // Hiding the window hides the panel with it. No release is sent, so the hiding itself has to
    // end the drag.
    window.hide();
    EXPECT_FALSE(panel->IsDragging());
    EXPECT_TRUE(panel->OutlineRect().isNull());
}

} // namespace
