#pragma once
// Fonts and painting need a GUI application; the benchmarks run headless.

#include <QGuiApplication>

namespace vellix {

// Makes the application once. It is never destroyed: at exit Qt's own globals are gone.
inline void EnsureApplication() {
    if (QGuiApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vellix-bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

} // namespace vellix
