#include "platform/drawing/TextMeasure.h"

#include <gtest/gtest.h>
#include <QFontInfo>
#include <QFontMetricsF>

using namespace vellix;

TEST(TextMeasure, HeightsAreTheCellOfTheMetricCompatibleFaces) {
    // Arial at 13 pixels has a 15-pixel cell on the old device; Liberation Sans matches.
    const struct {
        const char* name;
        int points;
        int cell;
    } cases[] = {
        {"arial", 10, 15}, {"arial", 8, 12}, {"courier new", 10, 15}, {"times new roman", 12, 18}};
    for (const auto& c : cases)
        EXPECT_EQ(MeasureTextHeight(TFont(QString::fromLatin1(c.name), c.points)), c.cell)
            << c.name << " " << c.points;
    EXPECT_EQ(QFontInfo(DrawingFont(TFont("courier new", 10))).family(), "Liberation Mono");
    EXPECT_EQ(QFontInfo(DrawingFont(TFont("times new roman", 10))).family(), "Liberation Serif");
}

TEST(TextMeasure, WidthsDoNotDependOnTheResolution) {
    // Unhinted advances scale linearly: the same text ten times larger is ten times wider.
    const QString line = QStringLiteral("    If Balance(i) > Limit Then Call PostEntry(i, \"x\")");
    TFont small("arial", 10);
    TFont large = small;
    large.SetHeight(small.Height() * 10);
    const double ratio =
        static_cast<double>(MeasureTextWidth(large, line)) / MeasureTextWidth(small, line);
    EXPECT_NEAR(ratio, 10.0, 10.0 / MeasureTextWidth(small, line));
}

TEST(TextMeasure, AWidthIsTheSumOfItsCharacters) {
    // No kerning: "AV" is as wide as an A and a V apart.
    const TFont font("arial", 40);
    const TTextMetrics& metrics = TTextMetrics::For(font);
    EXPECT_NEAR(metrics.TextWidth(u"AVAVAVAV"), 4 * (metrics.Advance(u'A') + metrics.Advance(u'V')),
                0.5);
    EXPECT_EQ(metrics.TextWidth(u""), 0);
    EXPECT_GT(metrics.TextWidth(u"\u00e9t\u00e9 \u20ac"), 0);
}

TEST(TextMeasure, ControlCharactersTakeNoRoomAsWhenDrawn) {
    const TFont font("arial", 10);
    const TTextMetrics& metrics = TTextMetrics::For(font);
    const QString withControls = QString("a") + QChar(0) + QChar(1) + QChar(0x85) + "b";
    EXPECT_EQ(metrics.TextWidth(withControls), metrics.TextWidth(u"ab"));
    // What Qt itself gives the same string when it lays it out as a line.
    EXPECT_NEAR(QFontMetricsF(DrawingFont(font)).horizontalAdvance(withControls),
                metrics.Advance(u'a') + metrics.Advance(u'b'), 0.01);
}

TEST(TextMeasure, StyleChangesTheMeasureButColourDoesNot) {
    TFont plain("arial", 12);
    TFont bold = plain;
    bold.Style.Bold = true;
    TFont red = plain;
    red.Color = kRed;
    EXPECT_GT(MeasureTextWidth(bold, u"Function"), MeasureTextWidth(plain, u"Function"));
    EXPECT_EQ(&TTextMetrics::For(red), &TTextMetrics::For(plain));
}
