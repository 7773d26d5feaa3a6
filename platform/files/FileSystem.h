#pragma once
// The file-system questions the program asks before it opens anything.

#include <QByteArrayView>
#include <QString>

namespace vellix {

// The text test on bytes already read. Real modules open with a blank line or a tab, and
// editors of today put a UTF-8 byte-order mark first; refusing them would drop a whole file
// from a listing without a word. So a mark and any line ends and tabs may stand before the
// first other byte, which must be printable ASCII (32 to 126). Empty text, and text of
// nothing but line ends and tabs, is not text.
bool IsSourceText(QByteArrayView bytes);

// The text test on a file: a regular file whose first bytes pass IsSourceText. A pipe or a
// device could block the read, so anything but a regular file is not text; so is any file
// that cannot be opened or read. Failures are not reported.
bool IsASCIIFile(const QString& path);

// Size of the file in bytes; -1 when there is no such file.
qint64 FileSizeOf(const QString& path);

} // namespace vellix
