#pragma once
// How long operations report: a status text and a progress gauge. The desktop widgets
// implement both; a headless caller may pass either, both or none. An absent sink or
// gauge is skipped silently, so operations call the free functions below, never the
// objects directly.

#include <QString>

namespace vellix {

class TStatusSink {
public:
    virtual ~TStatusSink() = default;
    // Shows the text at once (the desktop label repaints before returning).
    virtual void SetStatus(const QString& text) = 0;
};

// A gauge holds a range and a position in it. The range is set first, then the position;
// a position outside the range is ignored. Most users work in percent, the default range.
class TProgressGauge {
public:
    virtual ~TProgressGauge() = default;

    int MinValue() const { return min_; }
    int MaxValue() const { return max_; }
    int Progress() const { return progress_; }

    void SetMinValue(int value);
    void SetMaxValue(int value);
    void SetProgress(int value);

protected:
    // Called after any visible change; a widget repaints here.
    virtual void Changed() {}

private:
    int min_ = 0;
    int max_ = 100;
    int progress_ = 0;
};

void ShowStatus(TStatusSink* sink, const QString& text);
void SetGauge(TProgressGauge* gauge, int position);
void SetGaugeRange(TProgressGauge* gauge, int min, int max);

} // namespace vellix
