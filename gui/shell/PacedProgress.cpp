/*
 * Holds back status texts and gauge moves, keeping just the newest of each; no timer runs, so what
 * is held waits for a later update or Flush.
 */
#include "gui/shell/PacedProgress.h"

#include <QWidget>

namespace vellix {

TPacedProgress::TPacedProgress(TStatusSink* status, TProgressGauge* gauge, QWidget* clock)
    : status_(status), gauge_(gauge), clock_(clock) {
    if (gauge_) {
        SetMinValue(gauge_->MinValue());
        SetMaxValue(gauge_->MaxValue());
        SetProgress(gauge_->Progress());
    }
    // The values just copied are the gauge's own, so they don't count as waiting.
    gaugeWaiting_ = false;
}

TPacedProgress::~TPacedProgress() {
    Flush();
}

void TPacedProgress::SetStatus(const QString& text) {
    text_ = text;
    textWaiting_ = true;
    ShowWhenDue();
}

void TPacedProgress::Changed() {
    gaugeWaiting_ = true;
    ShowWhenDue();
}

void TPacedProgress::ShowWhenDue() {
    // The first update shows at once; after that, one 25 ms after the last showing waits, one at
    // 40 ms shows.
    if (everShown_ && shown_.elapsed() < kPaceMilliseconds) return;
    Show();
}

void TPacedProgress::Flush() {
    if (textWaiting_ || gaugeWaiting_) Show();
}

void TPacedProgress::Show() {
    everShown_ = true;
    shown_.start();
    if (textWaiting_) ShowStatus(status_, text_);
    if (gaugeWaiting_ && gauge_) {
        SetGaugeRange(gauge_, MinValue(), MaxValue());
        SetGauge(gauge_, Progress());
    }
    textWaiting_ = gaugeWaiting_ = false;
    if (clock_) clock_->repaint();
}

} // namespace vellix
