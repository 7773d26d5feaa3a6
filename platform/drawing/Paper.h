#pragma once
// The paper sizes a listing is laid out for: Letter (the default, as listings have always
// been), A4, Legal and A3. A size is kept in inches (A sizes are exact millimetres); a page
// of it is so many page units at 96 per inch, rounded once, and so many PDF points at 72.

#include "platform/drawing/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QStringView>

namespace vellix {

enum class TPaper : std::uint8_t { Letter, A4, Legal, A3 };

// Every paper, in the order the choices show them.
inline constexpr std::array<TPaper, 4> kPapers = {TPaper::Letter, TPaper::A4, TPaper::Legal,
                                                  TPaper::A3};

// "Letter", "A4", "Legal", "A3".
QString PaperName(TPaper paper);
// The paper of that name, in any letter case; none for any other name.
std::optional<TPaper> PaperNamed(QStringView name);
// "Letter, A4, Legal, A3", for a message that lists them.
QString PaperNameList();

// Width and height in inches, in that orientation.
QSizeF PaperInches(TPaper paper, bool landscape);
// The page in page units: Letter 1056 x 816 landscape, A4 1123 x 794.
TSize PaperPageUnits(TPaper paper, bool landscape, int unitsPerInch = 96);
// The sheet in PDF points: Letter 792 x 612 landscape, A4 841.89 x 595.28.
QSizeF PaperPoints(TPaper paper, bool landscape);
// The paper as a printer is asked for it.
QPageSize PaperPageSize(TPaper paper);

} // namespace vellix
