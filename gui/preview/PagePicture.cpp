#include "gui/preview/PagePicture.h"

#include "platform/drawing/PainterTarget.h"
#include "render/VirtCanvas.h"

#include <cmath>
#include <QMouseEvent>
#include <QPainter>

namespace vellix {

TPagePicture::TPagePicture(int number, QWidget* parent) : QWidget(parent), number_(number) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPagePicture::Render(TVirtCanvas& canvas, const QRect& rect, int shadowWidth,
                          TColor frameColor, qreal devicePixelRatio) {
    setGeometry(rect);
    shadowWidth_ = shadowWidth;
    frameColor_ = frameColor;
    ratio_ = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QSize pixels(static_cast<int>(std::lround(rect.width() * ratio_)),
                       static_cast<int>(std::lround(rect.height() * ratio_)));
    if (pixels.isEmpty()) {
        picture_ = QImage();
        return;
    }
    picture_ = QImage(pixels, QImage::Format_RGB32);
    picture_.fill(ToQColor(frameColor));
    const int strip = StripPixels();
    {
        QPainter painter(&picture_);
        painter.fillRect(0, 0, pixels.width() - strip, pixels.height() - strip, Qt::white);
    }
    PaintStrips(frameColor);
    {
        // The replay maps the page onto the whole image in device pixels; the ratio is given
        // to the image only afterwards, so the page is drawn at full resolution.
        TPainterTarget target(picture_);
        target.SetBrush(TBrush{kWhite, TBrushStyle::Solid});
        canvas.DrawPreview(target);
    }
    picture_.setDevicePixelRatio(ratio_);
    update();
}

int TPagePicture::StripPixels() const {
    return static_cast<int>(std::lround(shadowWidth_ * ratio_));
}

void TPagePicture::SetFrameColor(TColor color) {
    frameColor_ = color;
    PaintStrips(color);
    update();
}

void TPagePicture::PaintStrips(TColor color) {
    if (picture_.isNull()) return;
    // Painted in device pixels whatever ratio the image carries already.
    const qreal carried = picture_.devicePixelRatio();
    picture_.setDevicePixelRatio(1.0);
    const int w = picture_.width();
    const int h = picture_.height();
    const int strip = StripPixels();
    if (strip > 0) {
        QPainter painter(&picture_);
        const QColor frame = ToQColor(color);
        painter.fillRect(w - strip, 0, strip, h, frame);
        painter.fillRect(0, h - strip, w, strip, frame);
        const QColor corner = ToQColor(kCornerColor);
        painter.fillRect(0, h - strip, strip, strip, corner);
        painter.fillRect(w - strip, 0, strip, strip, corner);
    }
    picture_.setDevicePixelRatio(carried);
}

void TPagePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_.isNull()) {
        painter.fillRect(rect(), ToQColor(kCornerColor));
        return;
    }
    painter.drawImage(QPointF(0, 0), picture_);
}

void TPagePicture::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TPagePicture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit Clicked(this);
}

} // namespace vellix
