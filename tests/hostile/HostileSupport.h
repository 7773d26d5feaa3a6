#pragma once
// What the tests of hostile and big inputs look at in a finished build: the text that reached
// the pages, and whether anything of the source is missing from it.

#include "layout/SourceCodePrint.h"
#include "render/VirtCanvas.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace vellix::test {

// The code rows of every page, in page order.
std::vector<TRecordView> AllCodeRows(TSourceCodePrint& engine);

// The texts of every text record of every page, in page order.
QStringList AllTexts(TSourceCodePrint& engine);

// The word characters (letters, digits, underscore) of the lines that are missing from the
// texts: none when every one of them reached a page. Each is looked for as often as it occurs.
QString MissingWordCharacters(const QStringList& lines, const QStringList& texts);

} // namespace vellix::test
