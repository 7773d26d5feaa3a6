/*
 * Carries out drawing operations on a QPainter that is either owned or borrowed. Fills and strokes
 * both end as filled paths, coloured from the current brush, pen and background mode, while text
 * is placed by metrics taken from the font description. A null painter_ marks a target that could
 * not start: the public drawing calls test it themselves, but FillPath and StrokePath do not, so
 * CanDraw() must hold before they are reached.
 */
#include "platform/drawing/PainterTarget.h"

#include "platform/drawing/ShapeGeometry.h"
#include "platform/drawing/TextMeasure.h"

#include <algorithm>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <vector>

namespace vellix {

namespace {

// Without a default label the compiler can warn about a style that has no case here; Clear leaves
// the switch and becomes NoBrush.
Qt::BrushStyle HatchOf(TBrushStyle style) {
    switch (style) {
    case TBrushStyle::Horizontal:
        return Qt::HorPattern;
    case TBrushStyle::Vertical:
        return Qt::VerPattern;
    case TBrushStyle::FDiagonal:
        return Qt::FDiagPattern;
    case TBrushStyle::BDiagonal:
        return Qt::BDiagPattern;
    case TBrushStyle::Cross:
        return Qt::CrossPattern;
    case TBrushStyle::DiagCross:
        return Qt::DiagCrossPattern;
    case TBrushStyle::Solid:
        return Qt::SolidPattern;
    case TBrushStyle::Clear:
        break;
    }
    return Qt::NoBrush;
}

} // namespace

TPainterTarget::TPainterTarget(QPaintDevice& device) : ownPainter_(std::make_unique<QPainter>()) {
    // painter_ is set only if begin succeeds; otherwise it stays null and the target draws
    // nothing.
    if (ownPainter_->begin(&device)) painter_ = ownPainter_.get();
    Begin();
}

TPainterTarget::TPainterTarget(QPainter& painter) {
    if (painter.isActive()) {
        painter_ = &painter;
        painter_->save();
    }
    Begin();
}

TPainterTarget::~TPainterTarget() {
    // Only a borrowed painter was saved, so only that one is restored, and it must still be active
    // here. An owned painter ends when ownPainter_ is destroyed.
    if (painter_ && !ownPainter_) painter_->restore();
}

void TPainterTarget::Begin() {
    if (!painter_) return;
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Hatches are 8 units apart on the page, not 8 device pixels: the same on paper as in
    // the preview.
    painter_->setRenderHint(QPainter::NonCosmeticBrushPatterns, true);
    painter_->setBackgroundMode(Qt::TransparentMode);
    // A borrowed painter may arrive with a mapping already set, so the pixel size is read from it
    // in logical units per device pixel: a window 2000 wide on a viewport 500 wide gives 4.
    const QRect window = painter_->window();
    const QRect viewport = painter_->viewport();
    if (viewport.width() > 0 && viewport.height() > 0 && painter_->viewTransformEnabled()) {
        SetPixelSize(static_cast<double>(window.width()) / viewport.width(),
                     static_cast<double>(window.height()) / viewport.height());
    }
}

bool TPainterTarget::IsActive() const {
    return painter_ != nullptr;
}

TRect TPainterTarget::ClipRect() const {
    if (!painter_ || !painter_->device()) return {};
    const QPaintDevice* device = painter_->device();
    return {0, 0, device->width(), device->height()};
}

void TPainterTarget::SetMapping(TSize window, TSize viewport) {
    // The old device refused empty extents and kept its mapping; so does this one.
    if (!painter_ || window.Width <= 0 || window.Height <= 0 || viewport.Width <= 0 ||
        viewport.Height <= 0)
        return;
    painter_->setViewTransformEnabled(true);
    painter_->setWindow(0, 0, window.Width, window.Height);
    painter_->setViewport(0, 0, viewport.Width, viewport.Height);
    SetPixelSize(static_cast<double>(window.Width) / viewport.Width,
                 static_cast<double>(window.Height) / viewport.Height);
}

int TPainterTarget::FontPixelsPerInch() const {
    // With no device to ask, the screen's 96 is returned, so the caller still gets a usable,
    // non-zero resolution.
    if (!painter_ || !painter_->device()) return TFont::kScreenPixelsPerInch;
    return painter_->device()->logicalDpiY();
}

void TPainterTarget::FillBox(const QRectF& box) {
    QPainterPath area;
    area.addRect(box);
    FillPath(area);
}

void TPainterTarget::FillPath(const QPainterPath& area) {
    if (brush_.Style == TBrushStyle::Clear) return;
    const QColor color = ToQColor(brush_.Color);
    if (brush_.Style == TBrushStyle::Solid) {
        painter_->fillPath(area, color);
        return;
    }
    // A hatch covers only its lines, so opaque mode lays white under it first; in transparent mode
    // the gaps keep what was there.
    if (mode_ == TBackgroundMode::Opaque) painter_->fillPath(area, Qt::white);
    painter_->fillPath(area, QBrush(color, HatchOf(brush_.Style)));
}

void TPainterTarget::StrokePath(const QPainterPath& path, bool roundEnds) {
    if (pen_.Style == TPenStyle::Clear) return;
    // Strokes are filled as areas: the filler puts pixels by their centres, which keeps a
    // 1-unit outline exactly on the device's pixels at every scale.
    const double width = StrokeWidth();
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(roundEnds ? Qt::RoundCap : Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    const std::vector<double>& dashes = StrokeDashes();
    if (!dashes.empty()) {
        // The stroker has no dash pattern yet, so this paints the whole line white and the gaps
        // come out white. It has to stay ahead of setDashPattern.
        if (mode_ == TBackgroundMode::Opaque)
            painter_->fillPath(stroker.createStroke(path), Qt::white);
        // The stroker counts dash lengths in stroke widths, not units: a dash of 6 units on a
        // stroke 2 wide becomes 3.
        QList<qreal> pattern;
        for (double length : dashes)
            pattern.append(length / width);
        stroker.setDashPattern(pattern);
    }
    painter_->fillPath(stroker.createStroke(path), ToQColor(pen_.Color));
}

void TPainterTarget::TextOut(int x, int y, const QString& text) {
    if (!painter_ || text.isEmpty()) return;
    // The Qt font is rebuilt only when font_ differs from the one it was made from. The separate
    // flag covers the first call, when a default font_ would equal the default qfontOf_ although
    // qfont_ has not been built.
    if (!qfontValid_ || !(qfontOf_ == font_)) {
        qfont_ = DrawingFont(font_);
        qfont_.setStyleStrategy(
            QFont::StyleStrategy(qfont_.styleStrategy() | QFont::NoSubpixelAntialias));
        qfontOf_ = font_;
        qfontValid_ = true;
    }
    const TTextMetrics& metrics = TTextMetrics::For(font_);
    // Escapement is in tenths of a degree, so a full turn of 3600 counts as upright.
    const bool rotated = escapement_ % 3600 != 0;
    QPointF origin(x, y);
    if (rotated) {
        painter_->save();
        // Moving the origin to (x, y) first makes that point the pivot. QPainter turns clockwise
        // for positive angles, hence the minus sign: an escapement of 900 becomes -90 degrees and
        // the text runs upward.
        painter_->translate(x, y);
        painter_->rotate(-escapement_ / 10.0);
        origin = QPointF(0, 0);
    }
    if (mode_ == TBackgroundMode::Opaque)
        painter_->fillRect(
            QRectF(origin.x(), origin.y(), metrics.TextWidth(text), metrics.TextHeight()),
            Qt::white);
    painter_->setFont(qfont_);
    painter_->setPen(ToQColor(font_.Color));
    // drawText wants the baseline, while y is the top of the cell, so the ascent is added: y 100
    // with an ascent of 12 draws at 112.
    painter_->drawText(QPointF(origin.x(), origin.y() + metrics.Ascent()), text);
    if (rotated) painter_->restore();
}

// Measured from font_ alone, so the result needs no active painter and ignores any rotation.
int TPainterTarget::TextWidth(const QString& text) const {
    return MeasureTextWidth(font_, text);
}

int TPainterTarget::TextHeight(const QString&) const {
    return MeasureTextHeight(font_);
}

void TPainterTarget::Draw(int x, int y, const QImage& image) {
    if (!painter_ || image.isNull()) return;
    painter_->drawImage(QRectF(x, y, image.width(), image.height()), image);
}

void TPainterTarget::StretchDraw(const TRect& rect, const QImage& image) {
    if (!painter_ || image.isNull()) return;
    const QRectF box = ShapeBox(rect.Left, rect.Top, rect.Right, rect.Bottom);
    // A box without positive width and height is skipped.
    if (box.isEmpty()) return;
    painter_->drawImage(box, image);
}

} // namespace vellix
