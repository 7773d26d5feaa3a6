#pragma once
// Source bytes to compact lines, with the line rule of SplitLines (CR LF, LF and a lone CR
// each end a line; a final line end adds no empty line). The code pages a source is nearly
// always in — Windows-1252 and valid UTF-8 — are split on their bytes and decoded a line
// at a time, so a big file is never held as one decoded string; every other code page is
// decoded whole first. Either way the lines are those of SplitLines(codePage.Decode(bytes)).

#include "platform/text/CodePage.h"
#include "platform/text/SourceLines.h"

#include <QByteArrayView>
#include <QStringView>

namespace vellix {

TSourceLines SplitSourceLines(QStringView text);
TSourceLines DecodeLines(QByteArrayView bytes, const TCodePage& codePage);

} // namespace vellix
