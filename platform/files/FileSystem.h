#pragma once
// The file-system questions the program asks before it opens anything.

#include <QString>

namespace vellix {

// The text-file test: the file's first byte is printable ASCII (32 to 126). An empty file,
// a file starting with a tab, a line end or a byte-order mark, and any file that cannot be
// opened or read are not text. Failures are not reported.
bool IsASCIIFile(const QString& path);

// The text-file test for the files a project names. Real modules open with a blank line or a
// tab, and editors of today put a UTF-8 byte-order mark first; refusing them would drop a whole
// module from its project's listing without a word. So a mark and any line ends and tabs may
// stand before the first other byte, which must be printable ASCII. An empty file, one of
// nothing but line ends and tabs, and anything but a regular file are not text.
bool IsProjectEntryText(const QString& path);

// Size of the file in bytes; -1 when there is no such file.
qint64 FileSizeOf(const QString& path);

} // namespace vellix
