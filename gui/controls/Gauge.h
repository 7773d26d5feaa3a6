#pragma once
// The segmented progress gauge: a sunken strip in which a row of boxes fills from left to
// right as the position moves through the range. Boxes past two thresholds of the strip
// (percent of the box count) can take other colours. The range and the position are the
// core's progress gauge; every change repaints at once, so a long operation that never
// returns to the event loop still shows how far it has come. A gauge switched off itself draws
// its boxes gray; one in a disabled window (busy with that work) keeps its colours. Sizes are
// widget pixels, colours 0x00BBGGRR. The gauge owns nothing but its values.

#include "gui/controls/GaugeBoxes.h"
#include "platform/Progress.h"

#include <QWidget>

namespace vellix {

class TcGauge : public QWidget, public TProgressGauge {
    Q_OBJECT

public:
    explicit TcGauge(QWidget* parent = nullptr);

    int BoxWidth() const { return boxWidth_; }
    // Kept to half the gauge's width at the time it is set; below 1 it is refused, since the
    // box count divides by it.
    void SetBoxWidth(int value);

    TColor BoxColor() const { return colors_.Box; }
    // The middle and end colours that equal the old base colour follow it, so the three move
    // together until one of the others is set on its own.
    void SetBoxColor(TColor color);
    TColor BoxMidColor() const { return colors_.Mid; }
    void SetBoxMidColor(TColor color);
    TColor BoxEndColor() const { return colors_.End; }
    void SetBoxEndColor(TColor color);

    // 0 <= BoxMidStart <= BoxEndStart <= 100 always holds; a value outside is moved to the
    // nearest bound.
    int BoxMidStart() const { return colors_.MidStart; }
    void SetBoxMidStart(int percent);
    int BoxEndStart() const { return colors_.EndStart; }
    void SetBoxEndStart(int percent);

    int PercentDone() const;

protected:
    void Changed() override;
    void paintEvent(QPaintEvent* event) override;

private:
    int boxWidth_ = 10;
    TGaugeColors colors_;
};

} // namespace vellix
