/*
 * Draws a status strip that shows either the time with the lock keys or the free system resources,
 * and switches between the two on a click. A timer that runs only while the panel is visible calls
 * TimerTick, which reads the current values through replaceable functions and repaints only when
 * they differ from those last shown. Painting asks Cells for the layout of the current mode and
 * passes each cell to DrawCell. The remembered values link the two halves, so a mode switch clears
 * them first.
 */
#include "gui/controls/PanelClock.h"

#include "gui/controls/ClockTime.h"
#include "gui/controls/KeyboardLocks.h"

#include <algorithm>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace vellix {

TPanelClock::TPanelClock(QWidget* parent)
    : QWidget(parent), readTime_([] { return LongTimeText(QTime::currentTime()); }),
      readLocks_([] { return CurrentKeyboardLocks(); }),
      readResources_([] { return ReadFreeResources(); }) {
    setMinimumWidth(clockWidth_);
    resize(219, 16);
    setToolTip(QStringLiteral("Click to see system resources"));
    alertFont_ = font();
    timer_.setInterval(kTickMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &TPanelClock::TimerTick);
}

void TPanelClock::SetPanelMode(TPanelMode mode) {
    // Cleared, not zeroed: the first look after a switch must repaint even when the system
    // has no figure to give and reads 0.
    figures_.reset();
    shownTime_.clear();
    if (mode == mode_) return;
    mode_ = mode;
    // The tick must come after mode_ is set, since it reads the source of the new mode. The two
    // hints then trade places, so a second switch restores the first one.
    TimerTick();
    const QString hint = toolTip();
    setToolTip(hint2_);
    hint2_ = hint;
}

void TPanelClock::SetClockWidth(int pixels) {
    if (pixels == clockWidth_) return;
    clockWidth_ = std::max(pixels, 0);
    setMinimumWidth(clockWidth_); // raises a narrower panel to it
    repaint();
}

void TPanelClock::SetSpace(int pixels) {
    if (pixels == space_) return;
    space_ = std::max(pixels, 0);
    repaint();
}

void TPanelClock::SetBevel(TPanelBevel bevel) {
    if (bevel == bevel_) return;
    bevel_ = bevel;
    repaint();
}

void TPanelClock::SetBevelWidth(int pixels) {
    if (pixels == bevelWidth_) return;
    bevelWidth_ = std::max(pixels, 0);
    repaint();
}

void TPanelClock::SetAlertLevel(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == alertLevel_) return;
    alertLevel_ = percent;
    repaint();
}

void TPanelClock::SetAlertFont(const QFont& font, const QColor& color) {
    alertFont_ = font;
    alertColor_ = color;
    // Matching has to be turned off here, or the next paint would overwrite the font and colour
    // just given.
    alertMatchFont_ = false;
    repaint();
}

void TPanelClock::SetAlertMatchFont(bool match) {
    alertMatchFont_ = match;
    if (match) FollowPanelFont();
    repaint();
}

void TPanelClock::FollowPanelFont() {
    alertFont_ = font();
    alertColor_ = Qt::red;
}

void TPanelClock::SetAllowClick(bool allow) {
    allowClick_ = allow;
}

void TPanelClock::SetHint(const QString& hint) {
    setToolTip(hint);
}

void TPanelClock::SetHint2(const QString& hint) {
    hint2_ = hint;
}

// The reader must be callable: the tick and the paint both call it without a check.
void TPanelClock::SetTimeReader(std::function<QString()> reader) {
    readTime_ = std::move(reader);
}

void TPanelClock::SetLockReader(std::function<int()> reader) {
    readLocks_ = std::move(reader);
}

void TPanelClock::SetResourceReader(std::function<TFreeResources()> reader) {
    readResources_ = std::move(reader);
}

void TPanelClock::TimerTick() {
    if (mode_ == TPanelMode::pmClock) {
        const int locks = readLocks_();
        // locks_ is stored before the repaint because Cells reads it. The time is stored by
        // paintEvent instead, so shownTime_ holds what was really painted, and a tick whose
        // repaint did not happen is followed by another try.
        if (readTime_() != shownTime_ || locks != locks_) {
            locks_ = locks;
            repaint();
        }
    } else {
        const TFreeResources figures = readResources_();
        if (figures != figures_) {
            figures_ = figures;
            repaint();
        }
    }
}

void TPanelClock::Click() {
    if (allowClick_)
        SetPanelMode(mode_ == TPanelMode::pmClock ? TPanelMode::pmResources : TPanelMode::pmClock);
    // Sent even when clicks do not switch the mode, and after any switch, so a receiver sees the
    // new mode.
    emit Clicked();
}

std::vector<TClockCell> TPanelClock::Cells() const {
    if (mode_ == TPanelMode::pmClock)
        return ClockModeCells(rect(), clockWidth_, space_, bevelWidth_, shownTime_, locks_);
    // Until the first reading arrives, default figures stand in.
    return ResourceModeCells(rect(), space_, figures_.value_or(TFreeResources{}), alertLevel_);
}

void TPanelClock::paintEvent(QPaintEvent*) {
    if (alertMatchFont_) FollowPanelFont();
    // Read afresh, because a repaint can also come from a setter or the window system, between
    // ticks. It must precede Cells, which lays out this text.
    shownTime_ = readTime_();
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    for (const TClockCell& cell : Cells())
        DrawCell(painter, cell);
}

void TPanelClock::DrawCell(QPainter& painter, const TClockCell& cell) const {
    if (bevel_ != TPanelBevel::bvNone) {
        const QColor shadow = palette().color(QPalette::Dark);
        const QColor light = palette().color(QPalette::Light);
        const QColor& topLeft = bevel_ == TPanelBevel::bvLowered ? shadow : light;
        const QColor& bottomRight = bevel_ == TPanelBevel::bvLowered ? light : shadow;
        QRect ring = cell.Rect;
        // Each pass draws one ring and shrinks it by a pixel on every side. A 10 x 4 cell with a
        // bevel width of 3 gets rings of 10 x 4 and 8 x 2, then stops at 6 x 0. The top-left
        // colour keeps the bottom-left corner and the bottom-right colour the top-right one.
        for (int i = 0; i < bevelWidth_ && ring.width() > 0 && ring.height() > 0; ++i) {
            const int w = ring.width();
            const int h = ring.height();
            painter.fillRect(ring.left(), ring.top(), w - 1, 1, topLeft);
            painter.fillRect(ring.left(), ring.top(), 1, h, topLeft);
            painter.fillRect(ring.left() + w - 1, ring.top(), 1, h, bottomRight);
            painter.fillRect(ring.left() + 1, ring.top() + h - 1, w - 1, 1, bottomRight);
            ring.adjust(1, 1, -1, -1);
        }
    }
    const QRect inside = CellInside(cell.Rect, bevel_, bevelWidth_);
    if (inside.isEmpty() || cell.Text.isEmpty()) return;

    const bool alert = cell.Alert;
    const QFont& font = alert ? alertFont_ : this->font();
    const QFontMetrics metrics(font);
    const QSize text(metrics.horizontalAdvance(cell.Text), metrics.height());
    const QPoint origin = CellTextOrigin(inside, text);
    painter.save();
    painter.setClipRect(inside);
    painter.setFont(font);
    painter.setPen(alert ? alertColor_ : palette().color(QPalette::WindowText));
    // drawText takes the baseline, so the ascent is added to the top of the text.
    painter.drawText(origin.x(), origin.y() + metrics.ascent(), cell.Text);
    painter.restore();
}

void TPanelClock::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the panel cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
    QWidget::mouseReleaseEvent(event);
}

void TPanelClock::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Brings the values up to date at once instead of waiting a full interval after the panel was
    // hidden.
    TimerTick();
    timer_.start();
}

void TPanelClock::hideEvent(QHideEvent* event) {
    timer_.stop();
    QWidget::hideEvent(event);
}

void TPanelClock::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange && alertMatchFont_) FollowPanelFont();
    QWidget::changeEvent(event);
}

} // namespace vellix
