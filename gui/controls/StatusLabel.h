#pragma once
// The status text of a window: a label that long operations of the core write their stage
// into. It repaints before SetStatus returns, so the text is on the screen while the work
// that follows it runs.

#include "platform/Progress.h"

#include <QLabel>

namespace vellix {

class TStatusLabel : public QLabel, public TStatusSink {
public:
    explicit TStatusLabel(QWidget* parent = nullptr);
    void SetStatus(const QString& text) override;
};

} // namespace vellix
