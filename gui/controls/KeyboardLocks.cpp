/*
 * Collects the lock states in one pass over the lamp folders, matching each name by its suffix and
 * joining the bits of the lit lamps.
 */
#include "gui/controls/KeyboardLocks.h"

#include <QDir>
#include <QFile>

namespace vellix {

namespace {

struct TLamp {
    const char* suffix;
    int bit;
};
constexpr TLamp kLamps[] = {
    {"::numlock", kNumLock}, {"::capslock", kCapsLock}, {"::scrolllock", kScrollLock}};

bool IsLit(const QString& lampFolder) {
    QFile file(lampFolder + QStringLiteral("/brightness"));
    // A lamp that cannot be read, or whose text is not a number, counts as dark.
    if (!file.open(QIODevice::ReadOnly)) return false;
    bool ok = false;
    const int brightness = file.read(32).trimmed().toInt(&ok);
    return ok && brightness > 0;
}

} // namespace

int ReadKeyboardLocks(const QString& ledsRoot) {
    const QDir root(ledsRoot);
    int locks = 0;
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        for (const TLamp& lamp : kLamps) {
            // The cheap tests come first, so a brightness file is opened just for a matching lamp
            // whose lock is not yet known to be on.
            if ((locks & lamp.bit) == 0 && name.endsWith(QLatin1String(lamp.suffix)) &&
                IsLit(root.filePath(name)))
                locks |= lamp.bit;
        }
    }
    return locks;
}

} // namespace vellix
