#pragma once
// The drawing target over a QPainter: paints a replayed page on a QImage, a
// QPrinter or a widget with the old device's rules (see DrawingTarget.h). Shapes are
// painted without antialiasing so that their pixels fall where the old device put them;
// text is antialiased. Pens are never thinner than one device pixel, so rules stay
// visible on a reduced page.

#include "platform/drawing/ShapeTarget.h"

#include <memory>
#include <QFont>
#include <QPainter>

class QPaintDevice;
class QPainterPath;

namespace vellix {

class TPainterTarget final : public TShapeTarget {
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

    void TextOut(int x, int y, const QString& text) override;
    int TextWidth(const QString& text) const override;
    int TextHeight(const QString& text) const override;

    void Draw(int x, int y, const QImage& image) override;
    void StretchDraw(const TRect& rect, const QImage& image) override;

protected:
    bool CanDraw() const override { return painter_ != nullptr; }
    void FillBox(const QRectF& box) override;
    void FillPath(const QPainterPath& area) override;
    void StrokePath(const QPainterPath& path, bool roundEnds) override;

private:
    void Begin();

    std::unique_ptr<QPainter> ownPainter_;
    QPainter* painter_ = nullptr;

    QFont qfont_;
    TFont qfontOf_;
    bool qfontValid_ = false;
};

} // namespace vellix
