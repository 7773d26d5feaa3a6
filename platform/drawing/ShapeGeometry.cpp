/*
 * Turns integer device coordinates into the boxes, lines and arcs along which a stroke is centred.
 * OutlineBox takes the ordered box that ShapeBox gives, while ArcPath gets its start angle from
 * ArcAngle and its positive sweep from ArcSweep before it builds the path. Nothing is remembered
 * between calls; the dash tables are constant.
 */
#include "platform/drawing/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vellix {

QRectF ShapeBox(int x1, int y1, int x2, int y2) {
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    return QRectF(left, top, std::max(x1, x2) - left, std::max(y1, y2) - top);
}

QRectF OutlineBox(const QRectF& shapeBox) {
    // A box from 0 to 10 gives a centre line from 0.5 to 9.5, so a 1-unit stroke ends exactly at
    // the box edges. The clamp keeps an empty box from getting a negative size.
    const double width = std::max(0.0, shapeBox.width() - 1);
    const double height = std::max(0.0, shapeBox.height() - 1);
    return QRectF(shapeBox.left() + 0.5, shapeBox.top() + 0.5, width, height);
}

QLineF LineCentre(TPoint from, TPoint to) {
    const double dx = to.X - from.X;
    const double dy = to.Y - from.Y;
    const double length = std::hypot(dx, dy);
    if (length == 0) return QLineF();
    // Through the pixel centres, both ends pulled back half a unit: the start pixel is
    // covered whole and the end pixel not at all.
    const double backX = 0.5 * dx / length;
    const double backY = 0.5 * dy / length;
    // From (0, 0) to (10, 0) the line runs from (0, 0.5) to (10, 0.5), covering pixels 0 to 9.
    return QLineF(from.X + 0.5 - backX, from.Y + 0.5 - backY, to.X + 0.5 - backX,
                  to.Y + 0.5 - backY);
}

double ArcAngle(const QRectF& box, QPointF radial) {
    const QPointF centre = box.center();
    const double dx = radial.x() - centre.x();
    const double dy = centre.y() - radial.y(); // y grows downwards on the page
    if (dx == 0 && dy == 0) return 0;
    // arcTo takes the parametric angle of the ellipse, not the angle of the radial.
    const double a = box.width() / 2;
    const double b = box.height() / 2;
    // A point of the ellipse is (a cos t, b sin t), so tan t = a dy / (b dx). In a 200 by 100 box
    // a radial at 45 degrees gives about 63.4; only a circle gives the same angle back.
    const double t = std::atan2(a * dy, b * dx);
    return t * 180 / std::numbers::pi;
}

double ArcSweep(double startDegrees, double endDegrees) {
    // fmod keeps the sign: from 350 to 10 it gives -340, which becomes a sweep of 20.
    double sweep = std::fmod(endDegrees - startDegrees, 360.0);
    if (sweep <= 0) sweep += 360;
    return sweep;
}

QPainterPath ArcPath(const QRectF& box, QPointF start, QPointF end, TArcShape shape) {
    const double from = ArcAngle(box, start);
    const double sweep = ArcSweep(from, ArcAngle(box, end));
    QPainterPath path;
    if (shape == TArcShape::Pie) {
        // Starting at the centre makes arcTo draw the first radius as its joining line; closing
        // the path draws the second.
        path.moveTo(box.center());
        path.arcTo(box, from, sweep);
        path.closeSubpath();
        return path;
    }
    // Without this move arcTo would join the arc to the origin with a straight line.
    path.arcMoveTo(box, from);
    path.arcTo(box, from, sweep);
    if (shape == TArcShape::Chord) path.closeSubpath();
    return path;
}

const std::vector<double>& DashesOf(TPenStyle style) {
    static const std::vector<double> kSolid;
    static const std::vector<double> kDash{18, 6};
    static const std::vector<double> kDot{3, 3};
    static const std::vector<double> kDashDot{9, 6, 3, 6};
    static const std::vector<double> kDashDotDot{9, 3, 3, 3, 3, 3};
    switch (style) {
    case TPenStyle::Dash:
        return kDash;
    case TPenStyle::Dot:
        return kDot;
    case TPenStyle::DashDot:
        return kDashDot;
    case TPenStyle::DashDotDot:
        return kDashDotDot;
    case TPenStyle::Solid:
    case TPenStyle::Clear:
    case TPenStyle::InsideFrame:
        break;
    }
    return kSolid;
}

} // namespace vellix
