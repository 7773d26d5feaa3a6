#pragma once
// A drawing target for tests: it draws nothing and logs every call it receives, in order,
// as one line of text ("LineTo(10,20)", "SetFont(arial,-12,bold,0x000000)"). Queries
// answer from the state the calls left; text extents come from the real font metrics
// unless fixed ones are set.

#include "platform/drawing/DrawingTarget.h"

#include <QStringList>

namespace vellix {

class TRecordingTarget final : public TDrawingTarget {
public:
    explicit TRecordingTarget(TRect clipRect = {0, 0, 1056, 816}, int pixelsPerInch = 96);

    // Every character `charWidth` wide and every cell `cellHeight` high.
    void SetFixedMetrics(int charWidth, int cellHeight);

    const QStringList& Calls() const { return calls_; }
    // The calls whose text starts with `prefix`, e.g. "TextOut".
    QStringList CallsOf(const QString& prefix) const;
    void ClearCalls() { calls_.clear(); }

    // How a font shows in the log: name, height, size in points, style letters, colour.
    static QString Describe(const TFont& font);

    TRect ClipRect() const override { return clipRect_; }
    void SetMapping(TSize window, TSize viewport) override;
    int FontPixelsPerInch() const override { return pixelsPerInch_; }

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
    void SetPen(const TPen& pen) override;
    const TBrush& Brush() const override { return brush_; }
    void SetBrush(const TBrush& brush) override;
    TBackgroundMode BackgroundMode() const override { return mode_; }
    void SetBackgroundMode(TBackgroundMode mode) override;

private:
    void Log(const QString& call) { calls_.append(call); }

    TRect clipRect_;
    int pixelsPerInch_;
    int charWidth_ = 0;
    int cellHeight_ = 0;
    QStringList calls_;
    TFont font_;
    TPen pen_;
    TBrush brush_;
    TBackgroundMode mode_ = TBackgroundMode::Opaque;
    TPoint penPos_;
};

} // namespace vellix
