// The panel's time text: the locale's long time format without a time zone.

#include "gui/controls/ClockTime.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vellix;

// Checks that time zone fields are cut from a format together with a neighbouring blank, and that
// the resulting time text follows the locale. The letter t counts as a zone field just outside
// quotes, and a format of nothing else becomes empty.
TEST(TimeFormatWithoutZone, DropsTheZoneFieldsAndTheBlankBesideThem) {
    struct Case {
        QString format, expected;
    };
    const Case cases[] = {
        {"h:mm:ss AP t", "h:mm:ss AP"},
        {"HH:mm:ss t", "HH:mm:ss"},
        {"t HH:mm:ss", "HH:mm:ss"},
        {"HH:mm:ss tttt", "HH:mm:ss"},
        {"AP h시 m분 s초 t", "AP h시 m분 s초"},
        {"HH:mm:ss", "HH:mm:ss"},
        {"HH 'at' mm t", "HH 'at' mm"}, // quoted text keeps its letters
        {"'t' HH:mm", "'t' HH:mm"},
        {"HH:mm t ss", "HH:mm ss"},
        {"t", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeFormatWithoutZone(c.format), c.expected) << c.format.toStdString();
}

TEST(LongTimeText, ShowsHoursMinutesAndSecondsInTheLocalesWay) {
    // The minute and second have one digit, so a lost leading zero would show.
    const QTime time(14, 3, 7);
    EXPECT_EQ(LongTimeText(time, QLocale(QLocale::English, QLocale::UnitedStates)), "2:03:07 PM");
    EXPECT_EQ(LongTimeText(time, QLocale::c()), "14:03:07");
    EXPECT_EQ(LongTimeText(time, QLocale(QLocale::Finnish, QLocale::Finland)), "14.03.07");
}
