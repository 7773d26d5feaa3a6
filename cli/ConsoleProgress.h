#pragma once
// Progress of a long build on stderr: a bar that redraws itself when stderr is a terminal,
// nothing otherwise (a script's log stays readable).

#include "platform/Progress.h"

#include <QString>

namespace vellix::cli {

class ConsoleProgress final : public TProgressGauge, public TStatusSink {
public:
    ConsoleProgress();
    ~ConsoleProgress() override;
    void SetStatus(const QString& text) override;
    // Ends the bar's line.
    void Finish();

protected:
    void Changed() override;

private:
    void Draw();
    bool terminal_ = false;
    bool drawn_ = false;
    QString status_;
};

} // namespace vellix::cli
