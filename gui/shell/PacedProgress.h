#pragma once
// The window's status line and gauge while a build runs, shown at a steady pace rather than
// at every step: a project's build moves its gauge tens of thousands of times, and every
// repaint of a widget is a round trip to the display server, which cost a big build more
// than its layout. The latest text and position are shown at least every kPace, with the
// clock repainted beside them (it reads the time as it paints), so the window never looks
// stalled; Flush, or the end of the object, shows the last of both.
//
// The status, the gauge and the clock are the window's; this only forwards to them.

#include "platform/Progress.h"

#include <QElapsedTimer>
#include <QString>

class QWidget;

namespace vellix {

class TPacedProgress : public TStatusSink, public TProgressGauge {
public:
    static constexpr qint64 kPaceMilliseconds = 40;

    TPacedProgress(TStatusSink* status, TProgressGauge* gauge, QWidget* clock = nullptr);
    ~TPacedProgress() override;
    TPacedProgress(const TPacedProgress&) = delete;
    TPacedProgress& operator=(const TPacedProgress&) = delete;

    void SetStatus(const QString& text) override;
    // Shows what is still waiting.
    void Flush();

protected:
    void Changed() override;

private:
    void ShowWhenDue();
    void Show();

    TStatusSink* status_;
    TProgressGauge* gauge_;
    QWidget* clock_;
    QElapsedTimer shown_;
    bool everShown_ = false;
    bool textWaiting_ = false;
    bool gaugeWaiting_ = false;
    QString text_;
};

} // namespace vellix
