/*
 * Replays a recorded page into an image and shows it as a widget that can be clicked. Render()
 * composes the plain page in device pixels, then SetFrameColor() paints any mark on a copy, so
 * marking and unmarking need no new replay. Painting the widget only draws that copy. A left click
 * or Space emits Clicked and leaves the mark alone; the colour changes only through Render() and
 * SetFrameColor().
 */
#include "gui/preview/PagePicture.h"

#include "platform/drawing/PainterTarget.h"
#include "render/VirtCanvas.h"

#include <algorithm>
#include <cmath>
#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vellix {

TPagePicture::TPagePicture(int number, QWidget* parent) : QWidget(parent), number_(number) {
    // Qt then does not erase the background, so paintEvent() must cover the whole widget, even
    // while there is no picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void TPagePicture::Render(TVirtCanvas& canvas, const QRect& rect, int shadowWidth,
                          TColor frameColor, qreal devicePixelRatio) {
    setGeometry(rect);
    shadowWidth_ = shadowWidth;
    ratio_ = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // At ratio 1.5 a 300 x 400 widget gets an image of 450 x 600, and a shadow of 4 becomes a
    // strip of 6.
    const QSize pixels(static_cast<int>(std::lround(rect.width() * ratio_)),
                       static_cast<int>(std::lround(rect.height() * ratio_)));
    // Composed in the unmarked grey whatever the frame colour, to keep a clean page for unmarking.
    // SetFrameColor() reads plain_, shadowWidth_ and ratio_, so it comes last.
    plain_ = ComposePagePicture(canvas, pixels, StripPixels(), kUnmarkedColor);
    SetFrameColor(frameColor);
}

int TPagePicture::StripPixels() const {
    return static_cast<int>(std::lround(shadowWidth_ * ratio_));
}

int TPagePicture::MarkRing() const {
    return std::max(shadowWidth_, kMarkRing);
}

void TPagePicture::SetFrameColor(TColor color) {
    frameColor_ = color;
    picture_ = plain_;
    // Painted before the device pixel ratio is set on the copy: a painter would otherwise scale
    // these sizes, already in device pixels, a second time.
    if (Marked())
        PaintMark(picture_, StripPixels(), static_cast<int>(std::lround(MarkRing() * ratio_)),
                  color);
    // Painted at the widget's size, pixel for pixel on the screen.
    picture_.setDevicePixelRatio(ratio_);
    update();
    // A screen reader hears that the page's mark changed.
    QAccessible::State changed;
    // In this event a set flag means that the state has changed, not that the page is now marked.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

QImage ComposePagePicture(TVirtCanvas& canvas, QSize pixels, int strip, TColor frameColor) {
    if (pixels.isEmpty()) return {};
    QImage picture(pixels, QImage::Format_RGB32);
    picture.fill(ToQColor(frameColor));
    {
        // The block ends this painter before the next one opens, as an image takes only one at a
        // time.
        QPainter painter(&picture);
        painter.fillRect(0, 0, pixels.width() - strip, pixels.height() - strip, Qt::white);
    }
    PaintFrameStrips(picture, strip, frameColor);
    // The replay maps the page onto the whole image, in device pixels.
    TPainterTarget target(picture);
    target.SetBrush(TBrush{kWhite, TBrushStyle::Solid});
    canvas.DrawPreview(target);
    return picture;
}

void PaintFrameStrips(QImage& picture, int strip, TColor frameColor) {
    if (picture.isNull() || strip <= 0) return;
    const int w = picture.width();
    const int h = picture.height();
    QPainter painter(&picture);
    const QColor frame = ToQColor(frameColor);
    painter.fillRect(w - strip, 0, strip, h, frame);
    painter.fillRect(0, h - strip, w, strip, frame);
    const QColor corner = ToQColor(TPagePicture::kCornerColor);
    // The corners go last, over the ends of both strips. In a 100 x 140 picture with a strip of 6
    // they start at (0, 134) and (94, 0); the bottom right square keeps the frame colour.
    painter.fillRect(0, h - strip, strip, strip, corner);
    painter.fillRect(w - strip, 0, strip, strip, corner);
}

void PaintMark(QImage& picture, int strip, int ring, TColor markColor) {
    if (picture.isNull()) return;
    PaintFrameStrips(picture, strip, markColor);
    const int w = picture.width() - std::max(strip, 0);
    const int h = picture.height() - std::max(strip, 0);
    // At half the shorter side the ring already fills the page: 9 in an area of 10 x 14 becomes 5.
    ring = std::clamp(ring, 0, std::min(w, h) / 2);
    if (ring <= 0) return;
    QPainter painter(&picture);
    const QColor mark = ToQColor(markColor);
    painter.fillRect(0, 0, w, ring, mark);
    painter.fillRect(0, h - ring, w, ring, mark);
    painter.fillRect(0, 0, ring, h, mark);
    painter.fillRect(w - ring, 0, ring, h, mark);
}

void TPagePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.fillRect(rect(), ToQColor(kCornerColor));
        return;
    }
    painter.drawImage(QPointF(0, 0), picture_);
    // The page the keyboard is on: a dashed outline inside the page, which leaves the page
    // and its mark frame as they are (the style's own focus frame tints the whole page).
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        QPen outline(palette().color(QPalette::Highlight), 2, Qt::DashLine);
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect().adjusted(3, 3, -4 - shadowWidth_, -4 - shadowWidth_)));
    }
}

void TPagePicture::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TPagePicture::mouseReleaseEvent(QMouseEvent* event) {
    // The release also arrives here when the mouse was dragged off the page, so letting go outside
    // cancels the click.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit Clicked(this);
}

void TPagePicture::keyPressEvent(QKeyEvent* event) {
    // Holding Space down counts once; its repeats would emit Clicked again and again.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        event->accept();
        emit Clicked(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace vellix
