/*
 * Puts Qt on an offscreen platform, keeps one scratch folder per process, and turns a failed write
 * or check into a line on stderr and an abort.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace vellix::fuzz {

void StartHeadless(int* argc, char*** argv) {
    // Must be set before the application is constructed, since Qt picks its platform plugin there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own warnings (a missing face, an odd font size) would drown libFuzzer's output.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    // Built on the first call only and never deleted; Qt keeps a reference to *argc, so it must
    // outlive the application.
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    (void)app;
}

const QString& ScratchFolder() {
    // Removed by its destructor at normal exit; abort() skips that, so a failed check leaves the
    // files behind.
    static QTemporaryDir dir = [] {
        const QString shm = QStringLiteral("/dev/shm");
        const QFileInfo info(shm);
        if (info.isDir() && info.isWritable())
            return QTemporaryDir(shm + QStringLiteral("/vellix-fuzz-XXXXXX"));
        return QTemporaryDir();
    }();
    static const QString path = dir.path();
    return path;
}

QString WriteScratchFile(const QString& relative, const QByteArray& bytes) {
    const QString path = ScratchFolder() + u'/' + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Truncating keeps a shorter input from ending in the tail of an earlier, longer one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail("the scratch file can be written", __FILE__, __LINE__);
    return path;
}

void Fail(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

} // namespace vellix::fuzz
