#pragma once
// The drawing target that writes PDF pages: every operation becomes PDF content with the
// rules of the old device (see DrawingTarget.h) and the same geometry as the preview's
// QPainter target, so a page looks the same in both. Text stays text, set in the embedded
// faces at exactly the advances the layout measured. Logical units map onto the page through
// SetMapping; the device is the sheet at `resolution` pixels per inch, as a printer's would be.
// The target draws into the document it is given and owns neither it nor the pictures.

#include "platform/drawing/ShapeTarget.h"
#include "platform/pdf/PdfBytes.h"
#include "platform/pdf/PdfFonts.h"
#include "platform/pdf/PdfNavigation.h"
#include "platform/pdf/PdfPaints.h"

#include <string>
#include <vector>

class QPainterPath;
class QRectF;

namespace vellix {

class TPdfDocument;

class TPdfTarget final : public TShapeTarget {
public:
    TPdfTarget(TPdfDocument& document, int resolution);

    // Starts a page of that size in points, with the state of a new target: default pen,
    // brush and font, opaque, pen at the origin, logical units = device pixels.
    void BeginPage(double width, double height);
    // Hands the page to the document with the links on it (places in points).
    void EndPage(std::vector<TPdfLink> links = {});
    // Hands what the page holds so far to the document as the first part of a page whose
    // rest is drawn later, and gives back the target that draws the rest: it starts in the
    // state this one had (pen, brush, position, and what the content stream has set), so
    // the two parts draw what one stream would, and its EndPage ends the page. This target
    // has no page afterwards.
    TPdfTarget SplitPage();

    TRect ClipRect() const override;
    void SetMapping(TSize window, TSize viewport) override;
    int FontPixelsPerInch() const override { return resolution_; }

    void SetFont(const TFont& font) override {
        TShapeTarget::SetFont(font);
        textFont_ = nullptr;
    }
    void SetRotatedFont(const TFont& font, int escapementTenths) override {
        TShapeTarget::SetRotatedFont(font, escapementTenths);
        textFont_ = nullptr;
    }
    void TextOut(int x, int y, const QString& text) override;
    int TextWidth(const QString& text) const override;
    int TextHeight(const QString& text) const override;

    void Draw(int x, int y, const QImage& image) override;
    void StretchDraw(const TRect& rect, const QImage& image) override;

protected:
    bool CanDraw() const override { return page_; }
    void FillBox(const QRectF& box) override { FillWithBrush(TShape{&box, nullptr}); }
    void FillPath(const QPainterPath& area) override { FillWithBrush(TShape{nullptr, &area}); }
    void StrokePath(const QPainterPath& path, bool roundEnds) override;
    void StrokeLine(const QLineF& line, bool roundEnds) override;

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
    // What is filled or stroked: a box, a path, or one line.
    struct TShape {
        const QRectF* Box = nullptr;
        const QPainterPath* Path = nullptr;
        const QLineF* Line = nullptr;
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
    void Stroke(const TShape& shape, bool roundEnds);
    void Fill(const TShape& shape, TColor color);
    void FillWithBrush(const TShape& shape);
    void Image(const QRectF& box, const QImage& image);
    // Writes the text of a Latin-1 run in one face into run_, ending with its show
    // operator, and gives its resource; -1 (run_ and pen unspecified) for any other text,
    // which Glyphs draws. `pen` starts where the first character goes and ends after the
    // last, or stays where it was when not needed and every glyph is settled.
    int LatinRun(TPdfTextFont& font, QStringView text, double& pen, bool needPen);
    // The fast way of writing the character in that font, worked out when first met.
    TPdfFastLatin& FastLatin(TPdfTextFont& font, char16_t c) {
        TPdfFastLatin& fast = font.Fast[c];
        return fast.Resource != -2 ? fast : MeetLatin(font, c);
    }
    TPdfFastLatin& MeetLatin(TPdfTextFont& font, char16_t c);
    // The text object with the colour and rendering of the font.
    void BeginRun(const TPdfTextFont& font);
    // The resource at its size and the start of the line at (x, baseline).
    void PlaceRun(const TPdfTextFont& font, int resource, double size, double x,
                  double baseline);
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
    // The drawing form of font_, looked up at the first text after the font changes.
    TPdfTextFont* textFont_ = nullptr;
    std::vector<TPlaced> placed_;
    TState state_;
    TState saved_;
    bool inText_ = false;
    // The document's number for the page's first part, once the page is split.
    int split_ = -1;
};

} // namespace vellix
