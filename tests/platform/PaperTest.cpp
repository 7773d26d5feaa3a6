// The paper sizes by name, in page units at 96 per inch, in PDF points and as a printer's.

#include "platform/drawing/Paper.h"

#include <gtest/gtest.h>

using namespace vellix;

// Blanks around a name are ignored but not those inside it, so "A 4" is no paper. A longer word
// that begins with a name, such as "Letters", is none either.
TEST(Paper, EachByItsNameInAnyLetterCaseAndNoOther) {
    for (const TPaper paper : kPapers) {
        EXPECT_EQ(PaperNamed(PaperName(paper)), paper);
        EXPECT_EQ(PaperNamed(PaperName(paper).toLower()), paper);
        EXPECT_EQ(PaperNamed(QStringLiteral(" ") + PaperName(paper).toUpper() + u' '), paper);
    }
    for (const char* name : {"", "A5", "Letters", "A 4", "Tabloid"})
        EXPECT_FALSE(PaperNamed(QString::fromLatin1(name))) << name;
    EXPECT_EQ(PaperNameList(), "Letter, A4, Legal, A3");
}

// Letter is 8.5 by 11 inches, which gives 816 by 1056 units at 96 per inch and 612 by 792 points
// at 72. Page units are whole numbers: the 210 mm of A4 come to 793.7 and are rounded to 794.
TEST(Paper, SizesInPageUnitsPointsAndForAPrinter) {
    const struct {
        TPaper paper;
        TSize portraitUnits;
        QSizeF portraitPoints;
        QPageSize::PageSizeId printer;
    } cases[] = {
        {TPaper::Letter, {816, 1056}, {612, 792}, QPageSize::Letter},
        {TPaper::A4, {794, 1123}, {595.28, 841.89}, QPageSize::A4},
        {TPaper::Legal, {816, 1344}, {612, 1008}, QPageSize::Legal},
        {TPaper::A3, {1123, 1587}, {841.89, 1190.55}, QPageSize::A3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PaperName(c.paper).toStdString());
        EXPECT_EQ(PaperPageUnits(c.paper, false), c.portraitUnits);
        EXPECT_EQ(PaperPageUnits(c.paper, true),
                  (TSize{c.portraitUnits.Height, c.portraitUnits.Width}));
        // Landscape swaps the two sides, so its width is compared with the portrait height.
        const QSizeF landscape = PaperPoints(c.paper, true);
        EXPECT_NEAR(landscape.width(), c.portraitPoints.height(), 0.01);
        EXPECT_NEAR(landscape.height(), c.portraitPoints.width(), 0.01);
        EXPECT_EQ(PaperPageSize(c.paper).id(), c.printer);
        // The printer's own idea of the paper is the same size, to a point.
        const QSizeF points = PaperPageSize(c.paper).size(QPageSize::Point);
        // The printer's sizes are in whole points, 595 by 842 for A4 against 595.28 by 841.89,
        // hence the wider tolerance.
        EXPECT_NEAR(points.width(), c.portraitPoints.width(), 1);
        EXPECT_NEAR(points.height(), c.portraitPoints.height(), 1);
    }
}
