#pragma once
// The status text of a window: a label that long operations of the core write their stage
// into. It repaints before SetStatus returns, so the text is on the screen while the work
// that follows it runs. The label never asks its window for more room: a text wider than the
// label (a long path in it) is drawn with its middle left out, and the whole text is the
// label's tooltip then.

#include "platform/Progress.h"

#include <QLabel>

namespace vellix {

class TStatusLabel : public QLabel, public TStatusSink {
public:
    explicit TStatusLabel(QWidget* parent = nullptr);
    void SetStatus(const QString& text) override;

    // Whether the text fits the label whole at its present width.
    bool IsWhole() const;
    // The text as drawn.
    QString ShownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vellix
