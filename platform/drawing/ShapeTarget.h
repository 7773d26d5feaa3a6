#pragma once
// The part of a drawing target that keeps the drawing state (font, pen, brush, background,
// pen position) and turns lines and shapes into areas to fill and paths to stroke, where the
// old device put their pixels (see ShapeGeometry.h). A device says only how it fills with
// the brush and strokes with the pen; the preview's painter and the PDF writer share every
// rule of where a shape lies, so a page looks the same on both.

#include "platform/drawing/DrawingTarget.h"
#include "platform/drawing/ShapeGeometry.h"

#include <QPainterPath>
#include <QRectF>
#include <vector>

namespace vellix {

class TShapeTarget : public TDrawingTarget {
public:
    void MoveTo(int x, int y) override { penPos_ = {x, y}; }
    void LineTo(int x, int y) override;
    TPoint PenPos() const override { return penPos_; }

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void FillRect(const TRect& rect) override;

    const TFont& Font() const override { return font_; }
    void SetFont(const TFont& font) override {
        font_ = font;
        escapement_ = 0;
    }
    void SetRotatedFont(const TFont& font, int escapementTenths) override {
        font_ = font;
        escapement_ = escapementTenths;
    }
    const TPen& Pen() const override { return pen_; }
    void SetPen(const TPen& pen) override { pen_ = pen; }
    const TBrush& Brush() const override { return brush_; }
    void SetBrush(const TBrush& brush) override { brush_ = brush; }
    TBackgroundMode BackgroundMode() const override { return mode_; }
    void SetBackgroundMode(TBackgroundMode mode) override { mode_ = mode; }

protected:
    // False while there is nothing to draw on; shapes are then skipped.
    virtual bool CanDraw() const = 0;
    // Fills with the brush (nothing for a clear one), hatches over white when opaque.
    virtual void FillBox(const QRectF& box) = 0;
    virtual void FillPath(const QPainterPath& area) = 0;
    // Strokes with the pen (nothing for a clear one), dashed for a styled 1-unit pen.
    virtual void StrokePath(const QPainterPath& path, bool roundEnds) = 0;
    // One straight line, as StrokePath strokes a path of it; a target that can draw it
    // without making a path (a listing draws tens of thousands of rules and brackets)
    // does so.
    virtual void StrokeLine(const QLineF& line, bool roundEnds);

    // The pen's width in logical units, at least one device pixel.
    double StrokeWidth() const;
    // The pen's dashes (DashesOf); styled pens wider than one unit drew solid on the old
    // device.
    const std::vector<double>& StrokeDashes() const {
        return DashesOf(pen_.Width <= 1 ? pen_.Style : TPenStyle::Solid);
    }
    // Sets the size of one device pixel in logical units.
    void SetPixelSize(double x, double y) {
        pixelX_ = x;
        pixelY_ = y;
    }
    // Back to the state of a new target: default font, pen and brush, opaque, pen at the
    // origin, logical units = device pixels.
    void ResetState();

    TFont font_;
    // Tenths of a degree counter-clockwise; 0 for upright text.
    int escapement_ = 0;
    TPen pen_;
    TBrush brush_;
    TBackgroundMode mode_ = TBackgroundMode::Opaque;

private:
    // The box on which the outline is centred: half a unit inside the shape box, further
    // in for a wide inside-frame pen.
    QRectF StrokeBox(int x1, int y1, int x2, int y2) const;
    void PaintShape(const QPainterPath& fill, const QPainterPath& outline);

    TPoint penPos_;
    // One device pixel, in logical units.
    double pixelX_ = 1;
    double pixelY_ = 1;
};

} // namespace vellix
