#pragma once
// The drawing target over a QPainter: paints a replayed page on a QImage, a
// QPrinter or a widget with the old device's rules (see DrawingTarget.h). Shapes are
// painted without antialiasing so that their pixels fall where the old device put them;
// text is antialiased. Pens are never thinner than one device pixel, so rules stay
// visible on a reduced page.

#include "platform/DrawingTarget.h"

#include <memory>
#include <QFont>
#include <QPainter>

class QPaintDevice;
class QPainterPath;

namespace vellix {

class TPainterTarget final : public TDrawingTarget {
public:
    // Paints on the device for the life of this target.
    explicit TPainterTarget(QPaintDevice& device);
    // Paints through a painter the caller has begun (a widget's paint event, a PDF that
    // turns its own pages); the painter's state is given back when the target goes.
    explicit TPainterTarget(QPainter& painter);
    ~TPainterTarget() override;

    TPainterTarget(const TPainterTarget&) = delete;
    TPainterTarget& operator=(const TPainterTarget&) = delete;

    // False when the device could not be painted on (a PDF file that cannot be written);
    // every operation is then skipped.
    bool IsActive() const;

    TRect ClipRect() const override;
    void SetMapping(TSize window, TSize viewport) override;
    int FontPixelsPerInch() const override;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    TPoint PenPos() const override { return penPos_; }

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void FillRect(const TRect& rect) override;

    void TextOut(int x, int y, const QString& text) override;
    int TextWidth(const QString& text) const override;
    int TextHeight(const QString& text) const override;

    void Draw(int x, int y, const QImage& image) override;
    void StretchDraw(const TRect& rect, const QImage& image) override;

    const TFont& Font() const override { return font_; }
    void SetFont(const TFont& font) override;
    void SetRotatedFont(const TFont& font, int escapementTenths) override;
    const TPen& Pen() const override { return pen_; }
    void SetPen(const TPen& pen) override { pen_ = pen; }
    const TBrush& Brush() const override { return brush_; }
    void SetBrush(const TBrush& brush) override { brush_ = brush; }
    TBackgroundMode BackgroundMode() const override { return mode_; }
    void SetBackgroundMode(TBackgroundMode mode) override { mode_ = mode; }

private:
    void Begin();
    // The pen's width in logical units, at least one device pixel.
    double StrokeWidth() const;
    void FillWithBrush(const QPainterPath& area);
    void StrokeOutline(const QPainterPath& path, Qt::PenCapStyle cap);
    // Fills the shape with the brush and outlines it with the pen, the outline centred
    // on `outline` (half a unit inside the shape box, further in for an inside-frame pen).
    void PaintShape(const QPainterPath& fill, const QPainterPath& outline);
    QRectF StrokeBox(int x1, int y1, int x2, int y2) const;

    std::unique_ptr<QPainter> ownPainter_;
    QPainter* painter_ = nullptr;

    TFont font_;
    int escapement_ = 0;
    TPen pen_;
    TBrush brush_;
    TBackgroundMode mode_ = TBackgroundMode::Opaque;
    TPoint penPos_;
    // One device pixel, in logical units.
    double pixelX_ = 1;
    double pixelY_ = 1;

    QFont qfont_;
    TFont qfontOf_;
    bool qfontValid_ = false;
};

} // namespace vellix
