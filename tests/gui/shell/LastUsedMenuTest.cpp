// The recent-files submenu: adding, moving to the top, the limit, the click, and the list in
// the settings file.

#include "gui/shell/LastUsedMenu.h"

#include "platform/settings/IniFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>

using namespace vellix;

namespace {

// The main window's recent-files component over its "&Recent Files" submenu.
struct RecentFiles : ::testing::Test {
    // The order of these members matters. The settings path is built from the folder, and the menu
    // is declared before the component so that the component goes first, while the menu holding
    // its entries still exists.
    test::ScratchDir dir;
    QString ini = dir.Path("Vellix.INI");
    QMenu menu{QStringLiteral("&Recent Files")};
    TLastUsedMenu lum;

    // The object name is more than a label: the names of the separator and the entries are built
    // from it. The section is the one that Stored reads.
    RecentFiles() {
        lum.setObjectName(QStringLiteral("LUM1"));
        lum.SetINISection(QStringLiteral("RFU"));
        lum.SetMaxItems(7);
        lum.SetMenuItem(&menu);
    }

    // Adds the files one after another, so the last one given ends up at the top of the list.
    void Open(std::initializer_list<const char*> files) {
        for (const char* file : files)
            lum.Add(QString::fromUtf8(file));
    }

    // The captions of the submenu's items from the top, "-" for a separator.
    QStringList Shown() const {
        QStringList shown;
        for (const QAction* action : menu.actions())
            shown.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        return shown;
    }

    QString Stored(int position) const {
        return TIniFile(ini).ReadString("RFU", QStringLiteral("Item%1").arg(position), "<none>");
    }
};

} // namespace

// The number in a caption is the entry's place from the top, and the ampersand makes it the key
// that picks the entry.
TEST_F(RecentFiles, TheLastFileOpenedIsFirst) {
    Open({"/src/A.bas", "/src/B.bas", "/src/C.bas"});
    EXPECT_EQ(lum.Items(), (QStringList{"/src/C.bas", "/src/B.bas", "/src/A.bas"}));
    EXPECT_EQ(Shown(), (QStringList{"-", "&1  /src/C.bas", "&2  /src/B.bas", "&3  /src/A.bas"}));
}

// Four files are opened but three entries remain. The other two keep their order, and the numbers
// are given out again from the top.
TEST_F(RecentFiles, OpeningAFileAgainMovesItToTheTop) {
    Open({"/src/A.bas", "/src/B.bas", "/src/C.bas", "/src/A.bas"});
    EXPECT_EQ(lum.Items(), (QStringList{"/src/A.bas", "/src/C.bas", "/src/B.bas"}));
    EXPECT_EQ(Shown(), (QStringList{"-", "&1  /src/A.bas", "&2  /src/C.bas", "&3  /src/B.bas"}));
}

TEST_F(RecentFiles, NamesAreComparedExactly) {
    Open({"/src/a.bas", "/src/A.bas"});
    EXPECT_EQ(lum.Items(), (QStringList{"/src/A.bas", "/src/a.bas"}));
}

// The limit is seven, so the eighth name pushes out "1". The last caption reads "&7  2": place
// seven, file name "2".
TEST_F(RecentFiles, AnEighthFileDropsTheOldest) {
    Open({"1", "2", "3", "4", "5", "6", "7", "8"});
    EXPECT_EQ(lum.Items(), (QStringList{"8", "7", "6", "5", "4", "3", "2"}));
    EXPECT_EQ(lum.Entries().size(), 7u);
    EXPECT_EQ(Shown().size(), 8); // the separator and seven entries
    EXPECT_EQ(Shown().back(), "&7  2");
}

TEST_F(RecentFiles, TheSubmenuStartsWithANamedSeparator) {
    Open({"/src/A.bas", "/src/B.bas"});
    ASSERT_NE(lum.Separator(), nullptr);
    EXPECT_EQ(menu.actions().front(), lum.Separator());
    EXPECT_TRUE(lum.Separator()->isSeparator());
    EXPECT_TRUE(lum.Separator()->text().isEmpty()) << "a separator's text shows in the menu";
    // The name is the component's object name with a fixed ending, so changing either one breaks
    // code that finds the separator by name.
    EXPECT_EQ(lum.Separator()->objectName(), "LUM1_Seperator");
    // Items keep the name they were made with: the first one made is now at the bottom.
    EXPECT_EQ(lum.Entries()[1]->objectName(), "LUM1_Menu0");
    EXPECT_EQ(lum.Entries()[0]->objectName(), "LUM1_Menu1");
}

// With the numbers off there is no "&1  " before the name, and with the separator off no action is
// made for it, so the first entry is also the first action.
TEST_F(RecentFiles, WithoutSeparatorOrNumbersTheEntriesAreTheNamesAlone) {
    lum.SetAddSeperator(false);
    lum.SetAddNumbers(false);
    Open({"/src/A.bas", "/src/B.bas"});
    EXPECT_EQ(Shown(), (QStringList{"/src/B.bas", "/src/A.bas"}));
    EXPECT_EQ(lum.Separator(), nullptr);
}

// Four actions are expected: the one that was there, the separator at index 1, and then the two
// files with the newer one first.
TEST_F(RecentFiles, TheEntriesFollowWhateverIsInTheMenuAlready) {
    QMenu file;
    file.addAction(QStringLiteral("&Open..."));
    lum.SetMenuItem(&file);
    Open({"/src/A.bas", "/src/B.bas"});
    ASSERT_EQ(file.actions().size(), 4);
    EXPECT_EQ(file.actions()[0]->text(), "&Open...");
    EXPECT_EQ(file.actions()[2]->text(), "&1  /src/B.bas");
}

TEST_F(RecentFiles, WithoutAMenuNothingIsAdded) {
    TLastUsedMenu alone;
    alone.Add(QStringLiteral("/src/A.bas"));
    EXPECT_TRUE(alone.Items().isEmpty());
    EXPECT_TRUE(alone.Entries().empty());
}

// A limit of zero also means no separator, since one is added just when there is an entry to put
// below it.
TEST_F(RecentFiles, AListThatKeepsNothingAddsNothing) {
    lum.SetMaxItems(0);
    Open({"/src/A.bas", "/src/B.bas"});
    EXPECT_TRUE(lum.Items().isEmpty());
    EXPECT_TRUE(menu.actions().isEmpty());
}

// Entry 1 is the second from the top, here the file opened first. The signal passes on the
// component and not the menu action, so a receiver can tell several lists apart.
TEST_F(RecentFiles, AClickReportsTheComponentAndTheFileName) {
    Open({"/src/A.bas", "/src/B.bas"});
    QObject* sender = nullptr;
    QString clicked;
    QObject::connect(&lum, &TLastUsedMenu::MenuClick, [&](QObject* s, const QString& item) {
        sender = s;
        clicked = item;
    });
    lum.Entries()[1]->trigger();
    EXPECT_EQ(sender, &lum);
    EXPECT_EQ(clicked, "/src/A.bas");
}

// A single ampersand in a menu text marks a shortcut key, so it is doubled in the caption. The
// name reported on a click must have it once, as it does in the list.
TEST_F(RecentFiles, AnAmpersandInANameShowsAndComesBackUnchanged) {
    Open({"/home/ann/Tom & Jerry.bas"});
    EXPECT_EQ(Shown().back(), "&1  /home/ann/Tom && Jerry.bas");
    QString clicked;
    QObject::connect(&lum, &TLastUsedMenu::MenuClick,
                     [&](QObject*, const QString& item) { clicked = item; });
    lum.Entries()[0]->trigger();
    EXPECT_EQ(clicked, "/home/ann/Tom & Jerry.bas");
}

// From the tenth place on, the number takes two digits, so code that cut a fixed length off the
// caption would spoil the name. Twelve files are added, so index 9 holds file 12 - 9 = 3.
TEST_F(RecentFiles, EntriesPastNineKeepTheirNames) {
    lum.SetMaxItems(12);
    for (int i = 1; i <= 12; ++i)
        lum.Add(QStringLiteral("/src/F%1.bas").arg(i));
    EXPECT_EQ(lum.Entries()[9]->text(), "&10  /src/F3.bas");
    QString clicked;
    QObject::connect(&lum, &TLastUsedMenu::MenuClick,
                     [&](QObject*, const QString& item) { clicked = item; });
    lum.Entries()[9]->trigger();
    EXPECT_EQ(clicked, "/src/F3.bas");
    ASSERT_TRUE(lum.SaveToINI(ini));
    EXPECT_EQ(Stored(10), "/src/F3.bas");
}

// Item1 has to come out on top. Adding the names in the order of the file, as Open does, would
// turn the list round.
TEST_F(RecentFiles, LoadingKeepsTheOrderOfTheFile) {
    dir.WriteFile("Vellix.INI", "[RFU]\nItem1=/src/C.bas\nItem2=/src/B.bas\nItem3=/src/A.bas\n");
    lum.LoadFromINI(ini);
    EXPECT_EQ(lum.Items(), (QStringList{"/src/C.bas", "/src/B.bas", "/src/A.bas"}));
    EXPECT_EQ(Shown(), (QStringList{"-", "&1  /src/C.bas", "&2  /src/B.bas", "&3  /src/A.bas"}));
}

// Section and key names match whatever their case. The placeholder, the empty value and the absent
// Item4 are passed over without ending the search, so Item5 is still found; Item8 lies past the
// limit of seven and is not read.
TEST_F(RecentFiles, LoadingSkipsWhatIsNoFile) {
    dir.WriteFile("Vellix.INI", "[rfu]\n"
                                "ITEM1=/src/C.bas\n"
                                "Item2=Nothing Found\n"
                                "Item3=\n"
                                "Item5=/src/A.bas\n"
                                "Item8=/src/beyond.bas\n");
    lum.LoadFromINI(ini);
    EXPECT_EQ(lum.Items(), (QStringList{"/src/C.bas", "/src/A.bas"}));
}

TEST_F(RecentFiles, LoadingAMissingFileGivesAnEmptyList) {
    Open({"/src/A.bas"});
    lum.LoadFromINI(dir.Path("absent.INI"));
    EXPECT_TRUE(lum.Items().isEmpty());
    EXPECT_TRUE(menu.actions().isEmpty()) << "the old entries and the separator are released";
}

TEST_F(RecentFiles, LoadingReplacesTheEntriesThereWere) {
    Open({"/src/X.bas", "/src/Y.bas"});
    dir.WriteFile("Vellix.INI", "[RFU]\nItem1=/src/A.bas\n");
    lum.LoadFromINI(ini);
    EXPECT_EQ(Shown(), (QStringList{"-", "&1  /src/A.bas"}));
}

// Writing stops with the last entry. A place the file did not have before gets no key, so the
// fourth reads as absent and not as empty.
TEST_F(RecentFiles, SavingWritesEveryPositionFromTheTop) {
    Open({"/src/A.bas", "/src/B.bas", "/src/C.bas"});
    ASSERT_TRUE(lum.SaveToINI(ini));
    EXPECT_EQ(Stored(1), "/src/C.bas");
    EXPECT_EQ(Stored(2), "/src/B.bas");
    EXPECT_EQ(Stored(3), "/src/A.bas");
    EXPECT_EQ(Stored(4), "<none>");
}

// The list goes through the file with letters outside ASCII, a blank inside a name and an entry
// that was moved to the top, and the second component starts with nothing but the file.
TEST_F(RecentFiles, WhatIsSavedLoadsBackTheSame) {
    Open({"/src/A.bas", "/src/Ä ö.bas", "/src/C.bas", "/src/A.bas"});
    ASSERT_TRUE(lum.SaveToINI(ini));
    TLastUsedMenu next;
    QMenu nextMenu;
    next.SetINISection(QStringLiteral("RFU"));
    next.SetMaxItems(7);
    next.SetMenuItem(&nextMenu);
    next.LoadFromINI(ini);
    EXPECT_EQ(next.Items(), lum.Items());
}

// The list is saved with three names first, so the file holds a third place that the shorter list
// no longer fills. The next save has to empty it, or the old name would return on loading.
TEST_F(RecentFiles, AFileTakenOffTheListIsGoneFromMenuAndFile) {
    Open({"/src/A.bas", "/src/B.bas", "/src/C.bas"});
    ASSERT_TRUE(lum.SaveToINI(ini));
    lum.Remove("/src/B.bas");
    EXPECT_EQ(lum.Items(), (QStringList{"/src/C.bas", "/src/A.bas"}));
    EXPECT_EQ(Shown(), (QStringList{"-", "&1  /src/C.bas", "&2  /src/A.bas"}));
    lum.Remove("/src/none.bas");
    EXPECT_EQ(lum.Items().size(), 2);
    ASSERT_TRUE(lum.SaveToINI(ini));
    EXPECT_EQ(Stored(1), "/src/C.bas");
    EXPECT_EQ(Stored(2), "/src/A.bas");
    EXPECT_EQ(Stored(3), "") << "the third name does not come back";

    lum.Remove("/src/C.bas");
    lum.Remove("/src/A.bas");
    EXPECT_TRUE(Shown().isEmpty()) << "the separator goes with the last entry";
    // An empty list still has to clear the two names left in the file; the load that follows would
    // bring them back otherwise.
    ASSERT_TRUE(lum.SaveToINI(ini));
    lum.LoadFromINI(ini);
    EXPECT_TRUE(lum.Items().isEmpty());
    Open({"/src/D.bas"});
    EXPECT_EQ(Shown(), (QStringList{"-", "&1  /src/D.bas"})) << "and comes back with the next";
}

// With no file and no names there is nothing to clear, so saving succeeds without creating one.
TEST_F(RecentFiles, AnEmptyListWritesNothing) {
    ASSERT_TRUE(lum.SaveToINI(ini));
    EXPECT_FALSE(QFile::exists(ini));
}

TEST_F(RecentFiles, SavingKeepsTheRestOfTheFile) {
    dir.WriteFile("Vellix.INI", "; my settings\n[Dialogs-OD]\nLoadDir=/src/\n"
                                "[RFU]\nItem1=/src/Old.bas\nItem9=/src/beyond.bas\n");
    // Loading first brings the old name into the list, so the save moves it to the second place
    // instead of losing it.
    lum.LoadFromINI(ini);
    Open({"/src/New.bas"});
    ASSERT_TRUE(lum.SaveToINI(ini));
    EXPECT_EQ(Stored(1), "/src/New.bas");
    EXPECT_EQ(Stored(2), "/src/Old.bas");
    EXPECT_EQ(Stored(9), "/src/beyond.bas") << "entries beyond the list are left alone";
    EXPECT_EQ(TIniFile(ini).ReadString("Dialogs-OD", "LoadDir", ""), "/src/");
}

// The first name has 5 + 300 + 4 = 309 characters and the second ends in a blank, and neither
// would read back as it was. Both stay in the list but are left out on saving; the other three
// move up to places 1 to 3 without gaps.
TEST_F(RecentFiles, ANameTheFileCannotGiveBackIsNotSavedGarbled) {
    const QString longName = QStringLiteral("/src/") + QString(300, u'x') + QStringLiteral(".bas");
    dir.WriteFile("Vellix.INI", "[RFU]\nItem1=/src/A.bas\nItem2=/src/B.bas\nItem3=/src/C.bas\n");
    lum.LoadFromINI(ini);
    lum.Add(longName);
    lum.Add(QStringLiteral("/src/trailing blank.bas "));
    ASSERT_EQ(lum.Items().size(), 5);
    ASSERT_TRUE(lum.SaveToINI(ini));
    EXPECT_EQ(Stored(1), "/src/A.bas");
    EXPECT_EQ(Stored(2), "/src/B.bas");
    EXPECT_EQ(Stored(3), "/src/C.bas");
    EXPECT_EQ(Stored(4), "") << "emptied, so no older name comes back here";
    EXPECT_EQ(Stored(5), "");
    lum.LoadFromINI(ini);
    EXPECT_EQ(lum.Items(), (QStringList{"/src/A.bas", "/src/B.bas", "/src/C.bas"}));
}

TEST_F(RecentFiles, AFailedSaveSaysWhichFileCouldNotBeWritten) {
    Open({"/src/A.bas"});
    // Uses an ordinary file where a folder would have to be, so the path cannot be written
    // whatever rights the user has.
    const QString blocked = dir.WriteFile("blocker", "a file, not a folder") + "/Vellix.INI";
    EXPECT_FALSE(lum.SaveToINI(blocked));
    EXPECT_EQ(lum.ErrorText(), "Unable to write to " + blocked);
    // A save that works has to clear the earlier message, or a caller reading ErrorText would see
    // a failure that is over.
    EXPECT_TRUE(lum.SaveToINI(ini));
    EXPECT_TRUE(lum.ErrorText().isEmpty());
}
