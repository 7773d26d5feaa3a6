// The about box as a screen reader reads it: the window by its caption, each figure whole
// (also where the box shows it cut) with the caption that labels it, and the closing button
// by what it does.

#include "AccessibleSupport.h"
#include "gui/dialogs/about/AboutBox.h"
#include "gui/dialogs/about/AboutBoxDlg.h"

#include <gtest/gtest.h>

using namespace vellix;
using test::Accessible;
using test::Description;
using test::Name;

// Fills an about box from a made-up system report and compares what its accessibility interfaces
// say with that report. The reader passed to the dialog object supplies the figures, Fill formats
// them into the box's labels, and the checks then go from the window to its value labels and on to
// the close button.
TEST(AccessibleAboutBox, EachFigureIsReadWholeWithTheCaptionThatLabelsIt) {
    InstallAccessibility();
    const QString longName = QStringLiteral("Wilhelmina Featherstonehaugh-Cholmondeley");
    TAboutBoxDlg about;
    about.SetSystemReader([&] {
        TSystemReport report;
        report.UserName = longName.left(kMaxInstalledNameLength);
        report.CompanyName = QStringLiteral("Ledger & Sons");
        report.CPU = QStringLiteral("x86_64");
        // Sizes are shown in decimal units: 2500000 / 1000 gives "2500 KB", and 7000000000 /
        // 1000000 gives "7000 MB".
        report.FreeMemoryBytes = 2500000;
        report.FreeDiskBytes = 7000000000;
        return report;
    });
    TAboutBox box;
    about.Fill(box);

    QAccessibleInterface* window = Accessible(&box);
    EXPECT_EQ(window->role(), QAccessible::Dialog);
    EXPECT_EQ(Name(window), QStringLiteral("About The Vellix"));

    const struct {
        QLabel* value;
        const char* caption;
        QString text;
    } rows[] = {
        {box.UserName, "User", longName.left(kMaxInstalledNameLength)},
        {box.CompanyName, "Company", QStringLiteral("Ledger & Sons")},
        {box.CPU, "CPU", QStringLiteral("x86_64")},
        {box.FreeMemory, "Free Memory", QStringLiteral("2500 KB")},
        {box.FreeDisk, "Free Disk Space", QStringLiteral("7000 MB")},
    };
    for (const auto& row : rows) {
        QAccessibleInterface* iface = Accessible(row.value);
        EXPECT_EQ(Name(iface), row.text) << row.caption;
        EXPECT_EQ(Description(iface), QString::fromLatin1(row.caption));
        const auto labels = iface->relations(QAccessible::Label);
        // Must hold before first() is called below, which needs a list that is not empty.
        ASSERT_EQ(labels.size(), 1) << row.caption;
        // The related label keeps the colon it is drawn with, while the value's description above
        // has none: "CPU:" against "CPU".
        EXPECT_EQ(Name(labels.first().first), QString::fromLatin1(row.caption) + u':');
    }

    QAccessibleInterface* close = Accessible(box.SpeedButton1);
    EXPECT_EQ(close->role(), QAccessible::Button);
    EXPECT_EQ(Name(close), QStringLiteral("Close"));
    EXPECT_TRUE(close->state().focusable);
}
