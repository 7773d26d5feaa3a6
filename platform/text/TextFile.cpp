#include "platform/text/TextFile.h"

#include "platform/text/CodePage.h"
#include "platform/text/LineDecoding.h"

#include <QFile>

namespace vellix {

QStringList SplitLines(const QString& text) {
    QStringList lines;
    const QChar* data = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = data[i].unicode();
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            i += (c == u'\r' && i + 1 < n && data[i + 1] == u'\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n) lines.append(text.mid(start));
    return lines;
}

bool ReadSourceLines(const QString& path, TSourceLines& lines) {
    lines = TSourceLines();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    lines = DecodeLines(bytes, SourceCodePage());
    return true;
}

bool ReadTextLines(const QString& path, QStringList& lines) {
    lines.clear();
    TSourceLines read;
    if (!ReadSourceLines(path, read)) return false;
    lines = read.ToList();
    return true;
}

} // namespace vellix
