#include "platform/files/FileSystem.h"

#include <QFile>
#include <QFileInfo>

namespace vellix {

namespace {

enum class TLead { Text, NotText, Undecided };

// Looks past line ends and tabs from `i` on; Undecided when the bytes end first.
TLead FirstOtherByte(QByteArrayView bytes, qsizetype i) {
    for (; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\t' || byte == '\r' || byte == '\n') continue;
        return byte >= 32 && byte <= 126 ? TLead::Text : TLead::NotText;
    }
    return TLead::Undecided;
}

qsizetype MarkLength(QByteArrayView bytes) {
    return bytes.startsWith(QByteArrayView("\xEF\xBB\xBF")) ? 3 : 0;
}

} // namespace

bool IsSourceText(QByteArrayView bytes) {
    return FirstOtherByte(bytes, MarkLength(bytes)) == TLead::Text;
}

bool IsASCIIFile(const QString& path) {
    if (!QFileInfo(path).isFile()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // A file may open with any number of blank lines; read on in blocks until one decides.
    constexpr qint64 kBlock = 4096;
    QByteArray block = file.read(kBlock);
    qsizetype from = MarkLength(block);
    while (!block.isEmpty()) {
        const TLead lead = FirstOtherByte(block, from);
        if (lead != TLead::Undecided) return lead == TLead::Text;
        block = file.read(kBlock);
        from = 0;
    }
    return false;
}

qint64 FileSizeOf(const QString& path) {
    const QFileInfo info(path);
    return info.exists() ? info.size() : -1;
}

} // namespace vellix
