#include "platform/files/FileSystem.h"

#include <QFile>
#include <QFileInfo>

namespace vellix {

bool IsASCIIFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    char first = 0;
    if (file.read(&first, 1) != 1) return false;
    const auto byte = static_cast<unsigned char>(first);
    return byte >= 32 && byte <= 126;
}

bool IsProjectEntryText(const QString& path) {
    // A pipe or a device named in a project could block the read.
    if (!QFileInfo(path).isFile()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    constexpr qint64 kBlock = 4096;
    QByteArray block = file.read(kBlock);
    qsizetype i = block.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (!block.isEmpty()) {
        for (; i < block.size(); ++i) {
            const auto byte = static_cast<unsigned char>(block[i]);
            if (byte == '\t' || byte == '\r' || byte == '\n') continue;
            return byte >= 32 && byte <= 126;
        }
        block = file.read(kBlock);
        i = 0;
    }
    return false;
}

qint64 FileSizeOf(const QString& path) {
    const QFileInfo info(path);
    return info.exists() ? info.size() : -1;
}

} // namespace vellix
