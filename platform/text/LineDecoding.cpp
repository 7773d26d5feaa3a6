#include "platform/text/LineDecoding.h"

#include "platform/text/TextDecoding.h"

#include <cstring>

namespace vellix {

namespace {

char16_t CodeOf(char c) {
    return static_cast<unsigned char>(c);
}
char16_t CodeOf(QChar c) {
    return c.unicode();
}

// Calls `line` with each line of `text` (bytes or characters) by the line rule.
template <class Text, class Line> void EachLine(Text text, Line line) {
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = CodeOf(text[i]);
        if (c == u'\r' || c == u'\n') {
            line(text.sliced(start, i - start));
            i += (c == u'\r' && i + 1 < n && CodeOf(text[i + 1]) == u'\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n) line(text.sliced(start));
}

bool AllAscii(QByteArrayView bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Bytes Windows-1252 maps beyond Latin-1 (0x80..0x9F).
bool HasHighControls(QByteArrayView bytes) {
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 && u <= 0x9F) return true;
    }
    return false;
}

TSourceLines Windows1252Lines(QByteArrayView bytes) {
    TSourceLines lines;
    EachLine(bytes, [&](QByteArrayView line) {
        if (HasHighControls(line))
            lines.Append(DecodeWindows1252(line));
        else
            lines.AppendLatin1(line);
    });
    return lines;
}

// Valid UTF-8 only: a line end is never part of a sequence there, so each line decodes as
// it would inside the whole text.
TSourceLines ValidUtf8Lines(QByteArrayView bytes) {
    constexpr char kMark[] = "\xEF\xBB\xBF";
    if (bytes.startsWith(kMark)) bytes = bytes.sliced(3);
    TSourceLines lines;
    bool first = true;
    EachLine(bytes, [&](QByteArrayView line) {
        if (AllAscii(line)) {
            lines.AppendLatin1(line);
        } else {
            // Qt's decoder drops a byte-order mark at the start of what it is given; inside
            // the text, where a later line starts, it is a character like any other.
            QString text;
            if (!first)
                for (; line.startsWith(kMark); line = line.sliced(3))
                    text += QChar(0xFEFF);
            lines.Append(text + QString::fromUtf8(line));
        }
        first = false;
    });
    return lines;
}

} // namespace

TSourceLines SplitSourceLines(QStringView text) {
    TSourceLines lines;
    EachLine(text, [&](QStringView line) { lines.Append(line); });
    return lines;
}

TSourceLines DecodeLines(QByteArrayView bytes, const TCodePage& codePage) {
    if (codePage.IsDefault()) {
        if (!AllAscii(bytes) && IsValidUtf8(bytes)) return ValidUtf8Lines(bytes);
        return Windows1252Lines(bytes);
    }
    if (codePage.Name() == u"windows-1252") return Windows1252Lines(bytes);
    return SplitSourceLines(codePage.Decode(bytes));
}

} // namespace vellix
