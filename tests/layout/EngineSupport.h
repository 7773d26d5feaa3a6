#pragma once
// Building listings in tests: an engine with settings from an INI text, and the records of
// its pages.

#include "layout/SourceCodePrint.h"
#include "render/VirtCanvas.h"

#include <memory>
#include <QByteArray>
#include <QStringList>
#include <vector>

namespace vellix::test {

// n plain code lines "x = 0", "x = 1", ...
QStringList Filler(int n);

// A new engine with the settings of `ini` (an INI file's text; empty: every default) and
// its first page set up.
std::unique_ptr<TSourceCodePrint> NewEngine(const QByteArray& ini = {});

// Lays `lines` out as one list.
std::unique_ptr<TSourceCodePrint> BuildLines(const QStringList& lines, const QByteArray& ini = {});

// The records of one page, or of one kind on it.
std::vector<TRecordView> RecordsOn(TSourceCodePrint& engine, int page);
std::vector<TRecordView> RecordsOn(TSourceCodePrint& engine, int page, TRecordKind kind);

// The code rows of a page: texts drawn at a column's text edge between TopY and BottomLimit.
std::vector<TRecordView> CodeRows(TSourceCodePrint& engine, int page);

} // namespace vellix::test
