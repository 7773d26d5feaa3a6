#include "gui/controls/Gauge.h"

#include "gui/controls/accessible/AccessibleControls.h"

#include <algorithm>
#include <QImage>
#include <QPainter>

namespace vellix {

TcGauge::TcGauge(QWidget* parent) : QWidget(parent) {
    resize(100, 24);
    // The gauge paints every pixel it covers.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TcGauge::SetBoxWidth(int value) {
    if (value == boxWidth_ || value < 1) return;
    boxWidth_ = std::max(std::min(value, width() / 2), 1);
    repaint();
}

void TcGauge::SetBoxColor(TColor color) {
    if (color == colors_.Box) return;
    if (colors_.Mid == colors_.Box) colors_.Mid = color;
    if (colors_.End == colors_.Box) colors_.End = color;
    colors_.Box = color;
    repaint();
}

void TcGauge::SetBoxMidColor(TColor color) {
    if (color == colors_.Mid) return;
    colors_.Mid = color;
    repaint();
}

void TcGauge::SetBoxEndColor(TColor color) {
    if (color == colors_.End) return;
    colors_.End = color;
    repaint();
}

void TcGauge::SetBoxMidStart(int percent) {
    if (percent == colors_.MidStart) return;
    colors_.MidStart = std::clamp(percent, 0, colors_.EndStart);
    repaint();
}

void TcGauge::SetBoxEndStart(int percent) {
    if (percent == colors_.EndStart) return;
    colors_.EndStart = std::clamp(percent, colors_.MidStart, 100);
    repaint();
}

int TcGauge::PercentDone() const {
    return GaugePercentDone(MinValue(), MaxValue(), Progress());
}

void TcGauge::Changed() {
    repaint();
    AnnounceValueChanged(this, PercentDone());
}

void TcGauge::paintEvent(QPaintEvent*) {
    const QSize size = this->size();
    if (size.width() < 2 || size.height() < 2) return;
    QPainter painter(this);

    // Sunken frame: the top-left lines own the bottom-left corner, the bottom-right lines the
    // top-right one.
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    painter.fillRect(0, 0, right, 1, ToQColor(kGaugeGray));
    painter.fillRect(0, 0, 1, size.height(), ToQColor(kGaugeGray));
    painter.fillRect(right, 0, 1, size.height(), ToQColor(kWhite));
    painter.fillRect(1, bottom, right, 1, ToQColor(kWhite));

    // The boxes are drawn off screen and put on in one step, so the strip never flickers
    // between an empty and a filled state while a long operation repaints it.
    const QSize pictureSize = GaugePictureSize(size);
    QImage picture(pictureSize, QImage::Format_RGB32);
    picture.fill(ToQColor(kGaugeSilver));
    // Gray only when the gauge itself is switched off: a window disables its controls while
    // its long work runs, and that is when the gauge is watched.
    const bool enabled = !testAttribute(Qt::WA_ForceDisabled);
    {
        QPainter boxes(&picture);
        for (const TGaugeBox& box : GaugeBoxes(size, boxWidth_, PercentDone(), colors_, enabled))
            boxes.fillRect(box.Rect, ToQColor(box.Color));
    }
    painter.drawImage(GaugeInnerRect(size), picture);
}

} // namespace vellix
