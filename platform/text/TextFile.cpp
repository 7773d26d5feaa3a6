/*
 * Reads a whole file into memory and has DecodeLines split it; ReadTextLines goes through the
 * compact store and then expands it to a list.
 */
#include "platform/text/TextFile.h"

#include "platform/text/CodePage.h"
#include "platform/text/LineDecoding.h"

#include <QFile>

namespace vellix {

QStringList SplitLines(const QString& text) {
    QStringList lines;
    EachTextLine(text, [&](QStringView line) { lines.append(line.toString()); });
    return lines;
}

bool ReadSourceLines(const QString& path, TSourceLines& lines) {
    lines = TSourceLines();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    // readAll gives back whatever it got before an error, so this keeps a partial read from
    // passing as the whole file.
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
