#pragma once
// The few errors a user sees. The desktop shows each as a message box with an error icon and
// one OK button; vellix-print writes the same text to stderr. An operation given no sink
// reports nothing, so operations call ReportError, never the sink directly.

#include <QString>

namespace vellix {

class TMessageSink {
public:
    virtual ~TMessageSink() = default;
    // Shows the text and returns when the user has seen it (the desktop box is modal).
    virtual void ShowError(const QString& text) = 0;
};

inline void ReportError(TMessageSink* sink, const QString& text) {
    if (sink) sink->ShowError(text);
}

} // namespace vellix
