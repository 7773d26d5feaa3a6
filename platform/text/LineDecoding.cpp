#include "platform/text/LineDecoding.h"

#include "platform/text/TextDecoding.h"

#include <algorithm>
#include <cstring>

namespace vellix {

namespace {


// Calls `line` with each line of `text` by the line rule; the line ends are found by the
// C library's vectorised byte search.
template <class Line> void EachLine(QByteArrayView text, Line line) {
    const char* data = text.data();
    const qsizetype n = text.size();
    // The next CR and LF at or after the current line's start; n when there is none.
    auto next = [&](char c, qsizetype from) {
        // An empty text may have no bytes at all to search.
        if (from >= n) return n;
        const void* found = std::memchr(data + from, c, static_cast<std::size_t>(n - from));
        return found ? static_cast<const char*>(found) - data : n;
    };
    qsizetype start = 0;
    qsizetype cr = next('\r', 0);
    qsizetype lf = next('\n', 0);
    while (start < n) {
        const qsizetype end = std::min(cr, lf);
        if (end == n) {
            line(text.sliced(start));
            return;
        }
        line(text.sliced(start, end - start));
        start = end + (data[end] == '\r' && end + 1 < n && data[end + 1] == '\n' ? 2 : 1);
        if (cr < start) cr = next('\r', start);
        if (lf < start) lf = next('\n', start);
    }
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
    EachLine(bytes, [&](QByteArrayView line) {
        if (AllAscii(line))
            lines.AppendLatin1(line);
        else
            lines.Append(DecodeUtf8(line));
    });
    return lines;
}

} // namespace

TSourceLines SplitSourceLines(QStringView text) {
    TSourceLines lines;
    EachTextLine(text, [&](QStringView line) { lines.Append(line); });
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
