/*
 * Turns shape calls into areas and paths that the derived device fills and strokes. A call gives
 * up when CanDraw says no; otherwise it places its shape with the ShapeGeometry functions and the
 * current pen, then hands it to the device. Closed shapes are filled before they are stroked, so
 * that the outline lies on top. The pen position links successive lines and moves even when
 * nothing is drawn.
 */
#include "platform/drawing/ShapeTarget.h"

#include "platform/drawing/ShapeGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace vellix {

namespace {

QPainterPath RectPath(const QRectF& rect) {
    QPainterPath path;
    path.addRect(rect);
    return path;
}

} // namespace

double TShapeTarget::StrokeWidth() const {
    const double width = std::max(pen_.Width, 1);
    // The larger side of a device pixel counts: a 1-unit pen on pixels of 2 by 1.5 units strokes 2
    // wide.
    return std::max({width, pixelX_, pixelY_});
}

void TShapeTarget::ResetState() {
    font_ = TFont();
    escapement_ = 0;
    pen_ = TPen();
    brush_ = TBrush();
    mode_ = TBackgroundMode::Opaque;
    penPos_ = {};
    // This drops any earlier pixel size, so SetPixelSize has to come after a reset.
    pixelX_ = pixelY_ = 1;
}

QRectF TShapeTarget::StrokeBox(int x1, int y1, int x2, int y2) const {
    QRectF box = OutlineBox(ShapeBox(x1, y1, x2, y2));
    if (pen_.Style == TPenStyle::InsideFrame && pen_.Width > 1) {
        // With a pen of 5 and a box from 0 to 20, the centre line moves in by 2 to run from 2.5 to
        // 17.5, and the stroke stays within 0 to 20.
        const double inset = (pen_.Width - 1) / 2.0;
        box.adjust(inset, inset, -inset, -inset);
    }
    return box;
}

void TShapeTarget::PaintShape(const QPainterPath& fill, const QPainterPath& outline) {
    FillPath(fill);
    StrokePath(outline, false);
}

void TShapeTarget::StrokeLine(const QLineF& line, bool roundEnds) {
    QPainterPath path;
    path.moveTo(line.p1());
    path.lineTo(line.p2());
    StrokePath(path, roundEnds);
}

void TShapeTarget::LineTo(int x, int y) {
    const TPoint from = penPos_;
    // Moved before the early returns, so a clear pen or a missing surface still leaves the next
    // line starting at the right point.
    penPos_ = {x, y};
    if (!CanDraw() || pen_.Style == TPenStyle::Clear) return;
    const QLineF centre = LineCentre(from, penPos_);
    if (centre.isNull()) return;
    if (pen_.Width > 1) {
        // A wide pen is centred on the line and has round ends, as on the old device.
        StrokeLine(QLineF(from.X + 0.5, from.Y + 0.5, x + 0.5, y + 0.5), true);
        return;
    }
    StrokeLine(centre, false);
}

void TShapeTarget::Rectangle(int x1, int y1, int x2, int y2) {
    if (!CanDraw()) return;
    QRectF box = ShapeBox(x1, y1, x2, y2);
    if (pen_.Style == TPenStyle::Clear) {
        // Without an outline the old device filled one unit less to the right and below.
        box.adjust(0, 0, -1, -1);
        // A box from 0 to 10 fills 0 to 9 here, and one only a unit wide or high fills nothing.
        if (box.width() > 0 && box.height() > 0) FillBox(box);
        return;
    }
    FillBox(box);
    StrokePath(RectPath(StrokeBox(x1, y1, x2, y2)), false);
}

void TShapeTarget::Ellipse(int x1, int y1, int x2, int y2) {
    if (!CanDraw()) return;
    QPainterPath path;
    // One path serves both steps: the fill reaches the centre of the outline, and the stroke
    // covers the rest.
    path.addEllipse(StrokeBox(x1, y1, x2, y2));
    PaintShape(path, path);
}

void TShapeTarget::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    if (!CanDraw()) return;
    QPainterPath path;
    // x3 and y3 are the full width and height of the corner ellipse, whereas Qt takes radii: 16
    // becomes 8.
    path.addRoundedRect(StrokeBox(x1, y1, x2, y2), std::abs(x3) / 2.0, std::abs(y3) / 2.0);
    PaintShape(path, path);
}

void TShapeTarget::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (!CanDraw()) return;
    // An open arc encloses no area, so it is stroked without a fill. The two end points give only
    // directions from the centre and need not lie on the ellipse.
    StrokePath(
        ArcPath(StrokeBox(x1, y1, x2, y2), QPointF(x3, y3), QPointF(x4, y4), TArcShape::Open),
        false);
}

void TShapeTarget::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (!CanDraw()) return;
    const QPainterPath path =
        ArcPath(StrokeBox(x1, y1, x2, y2), QPointF(x3, y3), QPointF(x4, y4), TArcShape::Chord);
    PaintShape(path, path);
}

void TShapeTarget::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (!CanDraw()) return;
    const QPainterPath path =
        ArcPath(StrokeBox(x1, y1, x2, y2), QPointF(x3, y3), QPointF(x4, y4), TArcShape::Pie);
    PaintShape(path, path);
}

void TShapeTarget::FillRect(const TRect& rect) {
    // Unlike the shapes above, reversed corners are not reordered: such a rectangle is empty and
    // fills nothing.
    if (!CanDraw() || rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
    FillBox(QRectF(rect.Left, rect.Top, rect.Width(), rect.Height()));
}

} // namespace vellix
