#include "platform/drawing/TextMeasure.h"

#include <gtest/gtest.h>
#include <array>
#include <cmath>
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

namespace {

// The fitting prefix by its definition: the advances added one by one, each prefix tested.
int ReferenceFittingPrefix(const TAdvanceMeasure& measure, QStringView text, int maxWidth) {
    if (maxWidth <= 0) return -1;
    double sum = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        sum += measure.Advance(text[i].unicode());
        if (std::lrint(sum) >= maxWidth) return static_cast<int>(i);
    }
    return static_cast<int>(text.size());
}

// A measure with a table of known Latin-1 advances, as the font measures keep one: some
// slots unmeasured, some advances fractional, zero or (for the test) negative.
struct TabledMeasure : TAdvanceMeasure {
    bool negative_ = false;
    std::array<double, 256> table{};
    explicit TabledMeasure(bool negative) : negative_(negative) {
        for (int c = 0; c < 256; ++c)
            table[c] = c % 17 == 0 ? -1 : AdvanceFor(c, negative);
        latin_ = table.data();
    }
    static double AdvanceFor(int c, bool negative) {
        if (negative && c == 'n') return -3.25;
        if (c < 32) return 0;
        return 2 + (c * 37 % 101) / 16.0;
    }
    double Advance(char16_t c) const override {
        return AdvanceFor(c, negative_);
    }
};

} // namespace

TEST(TextMeasure, FittingPrefixesAreThoseOfAddingEachAdvance) {
    // The quick ways through a row (a bound for short rows, four characters at a time, the
    // table read directly) must end where adding the advances one by one ends: on rows of
    // every length around the steps, with characters the table lacks, wide characters and
    // surrogate pairs, in a real font's measure and in one with odd advances.
    const TTextMetrics& arial = TTextMetrics::For(TFont("arial", 10));
    const TTextMetrics& courier = TTextMetrics::For(TFont("courier new", 10));
    TabledMeasure odd(false);
    TabledMeasure negative(true);
    const QString pieces[] = {
        QStringLiteral("    If Balance(i) > Limit Then"), QStringLiteral("\tx\x01y"),
        QString::fromUtf8("café ÆØÅ ¾ "), QString::fromUtf8("日本語のテキスト"),
        QString::fromUtf8("a😀b"), QStringLiteral("nnnn mmmm WWWW iiii"),
        QString(1, QChar(0x81)) + QString(1, QChar(0xFF)),
    };
    const std::initializer_list<const TAdvanceMeasure*> measures{&arial, &courier, &odd,
                                                                 &negative};
    for (const TAdvanceMeasure* measure : measures) {
        for (const QString& piece : pieces) {
            QString row;
            for (int length = 0; length <= 90; ++length) {
                row = piece.repeated(1 + length / std::max<qsizetype>(1, piece.size()))
                          .left(length);
                for (const int maxWidth : {-1, 0, 1, 5, 13, 50, 99, 100, 101, 240, 451, 2000}) {
                    EXPECT_EQ(measure->FittingPrefix(row, maxWidth),
                              ReferenceFittingPrefix(*measure, row, maxWidth))
                        << qPrintable(row) << " within " << maxWidth;
                }
            }
        }
    }
}
