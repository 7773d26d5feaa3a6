#pragma once
// Source bytes to compact lines, with the line rule of SplitLines (CR LF, LF and a lone CR
// each end a line; a final line end adds no empty line). The code pages a source is nearly
// always in — Windows-1252 and valid UTF-8 — are split on their bytes and decoded a line
// at a time, so a big file is never held as one decoded string; every other code page is
// decoded whole first. Either way the lines are those of SplitLines(codePage.Decode(bytes)).

#include "platform/text/CodePage.h"
#include "platform/text/SourceLines.h"

#include <optional>
#include <QByteArrayView>
#include <QStringView>

class QFileDevice;

namespace vellix {

// Calls `line` with each line of decoded text by the line rule.
template <class Line> void EachTextLine(QStringView text, Line line) {
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' || c == u'\n') {
            line(text.sliced(start, i - start));
            i += (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n) line(text.sliced(start));
}

TSourceLines SplitSourceLines(QStringView text);
TSourceLines DecodeLines(QByteArrayView bytes, const TCodePage& codePage);

// The same lines for the rest of an open file, read in pieces of about a megabyte so that a
// big file's bytes are never held whole beside its lines (other code pages than those two
// read it whole). None when the file cannot be read.
std::optional<TSourceLines> ReadFileLines(QFileDevice& file, const TCodePage& codePage);

} // namespace vellix
