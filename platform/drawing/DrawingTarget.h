#pragma once
// The surface a recorded page is replayed onto: a picture, a PDF, a printer or a widget.
// Its operations keep the old device's rules where they show on the page:
//  * coordinates are logical units, mapped onto the device by SetMapping (page units
//    during a replay); a pixel is the unit square to the right of and below its coordinate;
//  * a line covers its start point but not its end point, and moves the pen position there;
//  * Rectangle, Ellipse, RoundRect, Chord and Pie outline with the pen and fill with the
//    brush; a 1-unit pen stays inside the shape; right and bottom edges are exclusive;
//  * FillRect fills with the brush only;
//  * TextOut places the top-left corner of the text cell; in opaque mode the cell is first
//    painted white, in transparent mode the background shows through;
//  * text takes its colour from the font.
// The target never owns the pictures it is given.

#include "platform/drawing/Geometry.h"
#include "platform/drawing/Graphics.h"

#include <QImage>
#include <QString>

namespace vellix {

enum class TBackgroundMode { Transparent, Opaque };

class TDrawingTarget {
public:
    virtual ~TDrawingTarget() = default;

    // The drawable area in device pixels.
    virtual TRect ClipRect() const = 0;
    // Maps the logical window (0, 0, window) onto the device viewport (0, 0, viewport).
    virtual void SetMapping(TSize window, TSize viewport) = 0;
    // Resolution of the device, as its fonts see it.
    virtual int FontPixelsPerInch() const = 0;

    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual TPoint PenPos() const = 0;

    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // Corner ellipse of width x3 and height y3.
    virtual void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) = 0;
    // The ellipse in the box (x1, y1, x2, y2), counter-clockwise from the radial through
    // (x3, y3) to the radial through (x4, y4).
    virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    virtual void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    virtual void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    virtual void FillRect(const TRect& rect) = 0;

    virtual void TextOut(int x, int y, const QString& text) = 0;
    // Extents of text in the current font, in logical units.
    virtual int TextWidth(const QString& text) const = 0;
    virtual int TextHeight(const QString& text) const = 0;

    // The picture at its own size in logical units, top-left at (x, y).
    virtual void Draw(int x, int y, const QImage& image) = 0;
    virtual void StretchDraw(const TRect& rect, const QImage& image) = 0;

    virtual const TFont& Font() const = 0;
    virtual void SetFont(const TFont& font) = 0;
    // A font whose baseline runs escapementTenths tenths of a degree counter-clockwise from
    // the horizontal; the next SetFont turns it upright again.
    virtual void SetRotatedFont(const TFont& font, int escapementTenths) = 0;
    virtual const TPen& Pen() const = 0;
    virtual void SetPen(const TPen& pen) = 0;
    virtual const TBrush& Brush() const = 0;
    virtual void SetBrush(const TBrush& brush) = 0;
    virtual TBackgroundMode BackgroundMode() const = 0;
    virtual void SetBackgroundMode(TBackgroundMode mode) = 0;
};

} // namespace vellix
