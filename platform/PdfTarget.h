#pragma once
// The drawing target that writes PDF pages: every operation becomes PDF content with the
// rules of the old device (see DrawingTarget.h) and the same geometry as the preview's
// QPainter target, so a page looks the same in both. Text stays text, set in the embedded
// faces at exactly the advances the layout measured. Logical units map onto the page through
// SetMapping; the device is the sheet at `resolution` pixels per inch, as a printer's would be.
// The target draws into the document it is given and owns neither it nor the pictures.

#include "platform/DrawingTarget.h"
#include "platform/PdfBytes.h"
#include "platform/PdfPaints.h"

#include <string>
#include <vector>

class QPainterPath;
class QRectF;

namespace vellix {

class TPdfDocument;
struct TPdfGlyph;
struct TPdfTextFont;

class TPdfTarget final : public TDrawingTarget {
public:
    TPdfTarget(TPdfDocument& document, int resolution);

    // Starts a page of that size in points, with the state of a new target: default pen,
    // brush and font, opaque, pen at the origin, logical units = device pixels.
    void BeginPage(double width, double height);
    // Hands the page to the document.
    void EndPage();

    TRect ClipRect() const override;
    void SetMapping(TSize window, TSize viewport) override;
    int FontPixelsPerInch() const override { return resolution_; }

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
    // What the content stream has set, so that nothing is set twice; reset by Q.
    struct TState {
        TColor Fill = kBlack;
        TColor Stroke = kBlack;
        bool PatternFill = false;
        double LineWidth = 1;
        int Cap = 0;
        std::vector<double> Dashes;
        int TextResource = -1;
        double TextSize = 0;
        int TextRender = 0;
    };
    // A shape to fill or stroke: a box, or a path.
    struct TShape {
        const QRectF* Box = nullptr;
        const QPainterPath* Path = nullptr;
    };
    struct TPlaced {
        int Resource;
        std::uint16_t Glyph;
        double X;
        double Advance;
    };

    void ApplyMapping();
    void Save();
    void Restore();
    void BeginText();
    void EndText();
    void FillColor(TColor color);
    void StrokeColor(TColor color);
    void Color(TColor color, const char* op);
    void LineStyle(double width, int cap, const std::vector<double>& dashes);
    void Emit(const TShape& shape);
    void Fill(const TShape& shape, TColor color);
    double StrokeWidth() const;
    void FillWithBrush(const TShape& shape);
    void StrokeOutline(const QPainterPath& path, int cap);
    void PaintShape(const QPainterPath& fill, const QPainterPath& outline);
    QRectF StrokeBox(int x1, int y1, int x2, int y2) const;
    void Image(const QRectF& box, const QImage& image);
    void Glyphs(const TPdfTextFont& font, double x, double baseline);
    void Decorations(const TPdfTextFont& font, double x, double baseline, double width);

    TPdfDocument& document_;
    int resolution_;
    bool page_ = false;
    double width_ = 0;  // points
    double height_ = 0; // points
    TPdfMatrix matrix_{};
    TPdfBytes out_;
    TPdfBytes run_;
    std::vector<TPlaced> placed_;
    TState state_;
    TState saved_;
    bool inText_ = false;

    TFont font_;
    int escapement_ = 0;
    TPen pen_;
    TBrush brush_;
    TBackgroundMode mode_ = TBackgroundMode::Opaque;
    TPoint penPos_;
    double pixelX_ = 1;
    double pixelY_ = 1;
};

} // namespace vellix
