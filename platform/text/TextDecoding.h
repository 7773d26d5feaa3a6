#pragma once
// Source files are bytes in the ANSI code page of their time. A file that is valid UTF-8 and
// holds non-ASCII bytes is taken as UTF-8; every other file as Windows-1252.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace vellix {

// True when every character is Latin-1 (U+0000 to U+00FF), so one byte holds each.
bool IsLatin1(QStringView text);

// True when every byte is below 0x80.
bool IsAscii(QByteArrayView bytes);

// True when a byte lies in 0x80..0x9F, where Windows-1252 differs from Latin-1.
bool HasWindows1252Extras(QByteArrayView bytes);

// Appends Latin-1 text to `out`, a byte a character, without a string in between.
void AppendLatin1(QByteArray& out, QStringView latin1);

// Strict UTF-8 validity: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(QByteArrayView bytes);

// UTF-8 to Unicode, a byte-order mark kept as the character it is wherever it stands (Qt's
// own conversion drops one at the start of what it is given, which loses the second of two).
// Callers that drop the mark opening a file do so themselves.
QString DecodeUtf8(QByteArrayView bytes);

// Windows-1252 to Unicode. The five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the control characters of the same value, never an error.
QString DecodeWindows1252(QByteArrayView bytes);

// The decoding rule for source text: UTF-8 when valid and not plain ASCII, else
// Windows-1252. A UTF-8 byte-order mark is dropped.
QString DecodeSourceText(QByteArrayView bytes);

} // namespace vellix
