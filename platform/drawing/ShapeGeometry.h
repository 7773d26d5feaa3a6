#pragma once
// Where the old device put the pixels of its shapes, as Qt geometry in the same logical
// units. A pixel is the unit square to the right of and below its coordinate, so a 1-unit
// stroke along a centre line half a unit inside covers exactly the device's pixels: a
// line from a to b covers a but not b, and a box (x1, y1, x2, y2) covers x1 .. x2 - 1.

#include "platform/drawing/Geometry.h"
#include "platform/drawing/Graphics.h"

#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <vector>

namespace vellix {

// The box of a shape with its corners in any order.
QRectF ShapeBox(int x1, int y1, int x2, int y2);

// The box on which a 1-unit outline of the shape box is centred: half a unit inside.
QRectF OutlineBox(const QRectF& shapeBox);

// The centre line of a 1-unit stroke from `from` up to, not including, `to`; draw it with
// flat caps. A line of no length covers nothing and gives a null line.
QLineF LineCentre(TPoint from, TPoint to);

// The angle, in degrees counter-clockwise from three o'clock as QPainterPath::arcTo takes it,
// at which the radial from the centre of `box` through `radial` meets the ellipse in `box`.
double ArcAngle(const QRectF& box, QPointF radial);

// The counter-clockwise sweep from start to end, in (0, 360]; equal angles sweep a full turn.
double ArcSweep(double startDegrees, double endDegrees);

enum class TArcShape { Open, Chord, Pie };

// The arc of the ellipse in `box` from the radial through `start` counter-clockwise to the
// radial through `end`, closed by a chord or through the centre as asked.
QPainterPath ArcPath(const QRectF& box, QPointF start, QPointF end, TArcShape shape);

// Dash and gap lengths of the styled pens, in units of a 1-unit pen; empty for solid ones.
// Every device draws the same dashes.
const std::vector<double>& DashesOf(TPenStyle style);

} // namespace vellix
