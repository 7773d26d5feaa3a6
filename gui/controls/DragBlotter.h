#pragma once
// A panel with an ornamental frame (black and silver rails, yellow highlights, olive corner
// pieces) by which the user drags its window or the panel itself. A drag shows a dotted
// outline of where the target would go and moves the target once, when the left button is
// released; a click without movement moves nothing. Sizes and points are widget pixels,
// colours 0x00BBGGRR. The panel owns the outline it shows while dragging; it only refers to
// the widget it moves.
//
// The frame is worked out by plain functions (the shapes in painting order, and the pixels
// each shape sets on a device whose lines leave out their end point and whose rectangles
// leave out their right and bottom edges), so that a test can check it without a display;
// paintEvent only fills what they return.

#include "platform/drawing/Graphics.h"

#include <memory>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

namespace vellix {

// What a left-button drag on the panel moves.
enum class TWhoToMove { mwNone, mwSelf, mwParent };

constexpr TColor kBlotterYellow = 0x00FFFF;
constexpr TColor kBlotterSilver = 0xC0C0C0;
constexpr TColor kBlotterOlive = 0x008080;
constexpr TColor kBlotterNavy = 0x800000;

// One shape of the frame. A rectangle is outlined in the pen's colour and filled with the
// brush's, its corners given in either order; a line runs from From up to, not including,
// To.
struct TBlotterShape {
    enum class Kind { Rectangle, Line };
    Kind Shape = Kind::Line;
    QPoint From;
    QPoint To;
    TColor Pen = kBlack;
    TColor Brush = kBlack; // rectangles only
    friend bool operator==(const TBlotterShape&, const TBlotterShape&) = default;
};

// A rectangle of pixels set to one colour.
struct TBlotterFill {
    QRect Rect;
    TColor Color = kBlack;
    friend bool operator==(const TBlotterFill&, const TBlotterFill&) = default;
};

// Every shape of the frame of a width x height panel of that colour, in painting order.
std::vector<TBlotterShape> DragBlotterShapes(int width, int height, TColor panelColor);

// The pixels of a line from `from` up to `to`: `from` is set, `to` is not.
std::vector<QPoint> BlotterLinePixels(QPoint from, QPoint to);

// What one shape sets, as rectangles to fill in order.
std::vector<TBlotterFill> BlotterShapeFills(const TBlotterShape& shape);

// The whole frame, shape after shape.
std::vector<TBlotterFill> DragBlotterFills(int width, int height, TColor panelColor);

class TDragOutline;

class TDragBlotter : public QWidget {
    Q_OBJECT

public:
    explicit TDragBlotter(QWidget* parent = nullptr);
    ~TDragBlotter() override;

    TWhoToMove MoveWho() const { return moveWho_; }
    void SetMoveWho(TWhoToMove who) { moveWho_ = who; }

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // The room kept free inside the frame for the panel's contents.
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int pixels);

    bool IsDragging() const { return dragging_; }
    // The outline last drawn, in the coordinates of whatever it is drawn on (the screen for
    // a window, else the widget the target sits in); empty when none is shown.
    QRect OutlineRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* Target() const;
    // Where the target is now, in the coordinates the outline is drawn in.
    QRect TargetBounds() const;
    void EndDrag();

    TWhoToMove moveWho_ = TWhoToMove::mwNone;
    TColor color_ = kBlotterNavy;
    int borderWidth_ = 0;

    bool dragging_ = false;
    QPointer<QWidget> target_;
    QPoint start_;
    QPoint current_;
    std::unique_ptr<TDragOutline> outline_;
};

} // namespace vellix
