/*
 * Scans back for the last separator and cuts the file name or extension out relative to it.
 */
#include "platform/files/PathNames.h"

namespace vellix {

namespace {
qsizetype LastSeparator(const QString& path) {
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const QChar c = path[i];
        if (c == u'\\' || c == u'/' || c == u':') return i;
    }
    return -1;
}
} // namespace

QString FileNamePart(const QString& path) {
    // With no separator the index is -1, so the whole path is returned.
    return path.mid(LastSeparator(path) + 1);
}

QString UpperExtension(const QString& path) {
    const qsizetype sep = LastSeparator(path);
    const qsizetype dot = path.lastIndexOf(u'.');
    // In "C:\A.B\README" the last dot belongs to a folder, so there is no extension.
    if (dot < 0 || dot < sep) return {};
    return path.mid(dot).toUpper();
}

} // namespace vellix
