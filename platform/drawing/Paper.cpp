/*
 * Turns a paper choice into its name, sheet size and Qt page size. Page units and points both
 * derive from the portrait inches, turned for landscape before scaling. The switches and kPapers
 * are separate lists, so a new paper must be added to each.
 */
#include "platform/drawing/Paper.h"

#include "platform/Rounding.h"

#include <QStringList>

namespace vellix {

namespace {

constexpr double kMillimetresPerInch = 25.4;

// Portrait width and height in inches.
QSizeF Portrait(TPaper paper) {
    switch (paper) {
    case TPaper::A4:
        return {210 / kMillimetresPerInch, 297 / kMillimetresPerInch};
    case TPaper::Legal:
        return {8.5, 14};
    case TPaper::A3:
        return {297 / kMillimetresPerInch, 420 / kMillimetresPerInch};
    case TPaper::Letter:
        break;
    }
    // Letter leaves the switch to here, so a value outside the enum also comes out as Letter.
    return {8.5, 11};
}

} // namespace

QString PaperName(TPaper paper) {
    switch (paper) {
    case TPaper::A4:
        return QStringLiteral("A4");
    case TPaper::Legal:
        return QStringLiteral("Legal");
    case TPaper::A3:
        return QStringLiteral("A3");
    case TPaper::Letter:
        break;
    }
    return QStringLiteral("Letter");
}

std::optional<TPaper> PaperNamed(QStringView name) {
    const QStringView trimmed = name.trimmed();
    // Only surrounding blanks are dropped: " a4 " finds A4, while "A 4" and an empty name find
    // nothing.
    for (const TPaper paper : kPapers)
        if (trimmed.compare(PaperName(paper), Qt::CaseInsensitive) == 0) return paper;
    return std::nullopt;
}

QString PaperNameList() {
    QStringList names;
    for (const TPaper paper : kPapers)
        names << PaperName(paper);
    return names.join(QStringLiteral(", "));
}

QSizeF PaperInches(TPaper paper, bool landscape) {
    const QSizeF size = Portrait(paper);
    return landscape ? size.transposed() : size;
}

TSize PaperPageUnits(TPaper paper, bool landscape, int unitsPerInch) {
    const QSizeF inches = PaperInches(paper, landscape);
    // A4 landscape at 96: 297 / 25.4 x 96 = 1122.52 gives 1123, and 210 / 25.4 x 96 = 793.70 gives
    // 794.
    return {static_cast<int>(Round(inches.width() * unitsPerInch)),
            static_cast<int>(Round(inches.height() * unitsPerInch))};
}

QSizeF PaperPoints(TPaper paper, bool landscape) {
    return PaperInches(paper, landscape) * 72.0;
}

// Takes no orientation: the result is the portrait sheet.
QPageSize PaperPageSize(TPaper paper) {
    switch (paper) {
    case TPaper::A4:
        return QPageSize(QPageSize::A4);
    case TPaper::Legal:
        return QPageSize(QPageSize::Legal);
    case TPaper::A3:
        return QPageSize(QPageSize::A3);
    case TPaper::Letter:
        break;
    }
    return QPageSize(QPageSize::Letter);
}

} // namespace vellix
