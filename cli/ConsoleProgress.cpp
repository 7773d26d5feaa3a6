/*
 * Draws a one-line progress bar on stderr, again at each SetStatus or Changed. Whether stderr is a
 * terminal is settled once, at construction.
 */
#include "cli/ConsoleProgress.h"

#include <cstdio>
#include <unistd.h>

namespace vellix::cli {

ConsoleProgress::ConsoleProgress() : terminal_(isatty(fileno(stderr)) != 0) {}

ConsoleProgress::~ConsoleProgress() {
    Finish();
}

void ConsoleProgress::SetStatus(const QString& text) {
    status_ = text;
    Draw();
}

void ConsoleProgress::Changed() {
    Draw();
}

void ConsoleProgress::Draw() {
    if (!terminal_) return;
    const int span = MaxValue() - MinValue();
    const int percent = span > 0 ? (Progress() - MinValue()) * 100 / span : 0;
    constexpr int width = 30;
    const int filled = percent * width / 100;
    const QByteArray bar = QByteArray(filled, '#') + QByteArray(width - filled, ' ');
    // The carriage return restarts the same line, and the status is padded or cut to 40 bytes so
    // that a short one covers a longer one before it.
    std::fprintf(stderr, "\r[%s] %3d%% %-40.40s", bar.constData(), percent,
                 status_.toLocal8Bit().constData());
    std::fflush(stderr);
    drawn_ = true;
}

void ConsoleProgress::Finish() {
    // A second call, such as the destructor's, adds no blank line.
    if (drawn_) {
        std::fputc('\n', stderr);
        drawn_ = false;
    }
}

} // namespace vellix::cli
