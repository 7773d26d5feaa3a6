// What a build collects for navigating its listing, and how it becomes a PDF's bookmarks,
// links and labels: in print order, at the sheet and height of each first line, and only
// for the sheets written.

#include "render/ListingOutline.h"

#include "render/OutlinePdf.h"
#include "render/PageStorage.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {

// Stand-ins for two files of a model; the outline only compares their addresses.
const TSourceFile* const kFileA = reinterpret_cast<const TSourceFile*>(0x10);
const TSourceFile* const kFileB = reinterpret_cast<const TSourceFile*>(0x20);

// A store of `sheets` landscape sheets.
void Sheets(TPageStorage& store, int sheets) {
    for (int i = 1; i < sheets; ++i)
        store.AddPage();
}

// Title, contents, three code sheets of two pages, one index sheet; two files.
TListingOutline ProjectOutline() {
    TListingOutline outline;
    outline.ReportSheets(TSheetKind::Title, 1, 1);
    outline.ReportSheets(TSheetKind::Contents, 2, 2);
    for (int sheet = 3; sheet <= 5; ++sheet)
        outline.CodeSheet(sheet, 2 * sheet - 5, 2);
    outline.AddFile(kFileA, "modA.bas", {3, 80, 1});
    outline.AddProcedure("Main", {3, 200, 1}, 4, 0, 1);
    outline.AddProcedure("Helper", {4, 80, 3}, 30, 1, 3);
    outline.AddFile(kFileB, "modB.bas", {5, 300, 5});
    outline.FirstLineAt({5, 400, 6});
    outline.AddProcedure("Other", {5, 400, 6}, 0, 0, 6);
    outline.ReportSheets(TSheetKind::Index, 6, 6);
    return outline;
}

std::vector<QString> Titles(const std::vector<TPdfOutlineItem>& items) {
    std::vector<QString> titles;
    for (const TPdfOutlineItem& item : items)
        titles.push_back(item.Title);
    return titles;
}

} // namespace

TEST(ListingOutline, EverySheetIsLabelledWithWhatItHolds) {
    TListingOutline outline;
    outline.CodeSheet(1, 1, 2);
    outline.CodeSheet(2, 5, 1);
    outline.ReportSheets(TSheetKind::Title, 3, 3);
    outline.ReportSheets(TSheetKind::Contents, 4, 5);
    outline.ReportSheets(TSheetKind::Index, 6, 7);
    const struct {
        int sheet;
        const char* label;
    } cases[] = {{1, "1-2"},        {2, "5"},       {3, "Title"},   {4, "Contents 1"},
                 {5, "Contents 2"}, {6, "Index 1"}, {7, "Index 2"}, {8, "8"}};
    for (const auto& c : cases)
        EXPECT_EQ(outline.Label(c.sheet), c.label) << c.sheet;
    EXPECT_EQ(outline.FirstSheet(TSheetKind::Contents), 4);
    EXPECT_EQ(outline.FirstSheet(TSheetKind::Code), 1);
    EXPECT_EQ(TListingOutline().FirstSheet(TSheetKind::Index), 0);
}

TEST(ListingOutline, IndexEntriesOfOneNameAndPageTakeTheProceduresInLayoutOrder) {
    TListingOutline outline;
    outline.AddFile(kFileA, "a.frm", {1, 80, 1});
    outline.AddProcedure("Form_Load", {1, 100, 1}, 3, 0, 1);
    outline.AddFile(kFileB, "b.frm", {1, 400, 1});
    outline.AddProcedure("Form_Load", {1, 500, 1}, 3, 0, 1);
    outline.LinkToProcedure(7, {10, 10, 90, 25}, "Form_Load", 1);
    outline.LinkToProcedure(7, {10, 30, 90, 45}, "Form_Load", 1);
    // A third entry, and one for a page no procedure began on, lead nowhere.
    outline.LinkToProcedure(7, {10, 50, 90, 65}, "Form_Load", 1);
    outline.LinkToProcedure(7, {10, 70, 90, 85}, "Form_Load", 2);
    ASSERT_EQ(outline.Links().size(), 2u);
    EXPECT_EQ(outline.Links()[0].Target, (TListingPlace{1, 100, 1}));
    EXPECT_EQ(outline.Links()[1].Target, (TListingPlace{1, 500, 1}));
    EXPECT_EQ(outline.Links()[1].Sheet, 7);
    EXPECT_EQ(outline.Links()[1].Area, (TRect{10, 30, 90, 45}));
}

TEST(ListingOutline, AFileOpensWhereItsFirstLineIsLaidOut) {
    TListingOutline outline = ProjectOutline();
    outline.LinkToFile(2, {40, 200, 700, 218}, kFileB);
    outline.LinkToFile(2, {40, 230, 700, 248}, nullptr);
    ASSERT_EQ(outline.Links().size(), 1u);
    // The engine stood at height 300; the first line went to 400.
    EXPECT_EQ(outline.Links()[0].Target, (TListingPlace{5, 400, 6}));
}

TEST(ListingOutline, TheLinesOfAFileOrATextKeepTheirNamedProceduresWithoutAFile) {
    TListingOutline outline;
    outline.FirstLineAt({1, 80, 1});
    outline.AddProcedure("Main", {1, 120, 1}, 2);
    outline.AddProcedure("", {1, 160, 1}, 5);
    outline.AddProcedure("Get Total", {2, 80, 3}, 9);
    ASSERT_EQ(outline.Files().size(), 1u);
    EXPECT_EQ(outline.Files()[0].Source, nullptr);
    ASSERT_EQ(outline.Files()[0].Procs.size(), 2u);
    EXPECT_EQ(outline.Files()[0].Procs[1].Name, "Get Total");
    EXPECT_EQ(outline.Files()[0].Procs[1].Line, 9);
    EXPECT_EQ(outline.Files()[0].Procs[1].Proc, -1);
}

TEST(ListingNavigation, BookmarksFollowThePrintOrderAtTheHeightOfEachFirstLine) {
    TPageStorage store;
    Sheets(store, 6);
    const TListingNavigation nav = ListingNavigation(ProjectOutline(), store, 1, 6);
    EXPECT_EQ(Titles(nav.Outline), (std::vector<QString>{kTitleBookmark, kContentsBookmark,
                                                         "modA.bas", "modB.bas", kIndexBookmark}));
    EXPECT_EQ(Titles(nav.Outline[2].Children), (std::vector<QString>{"Main", "Helper"}));
    // Reports open at the top of their sheet; code a little above its line, in points from
    // the foot of a 612-point sheet.
    EXPECT_EQ(nav.Outline[0].Target.Page, 0);
    EXPECT_DOUBLE_EQ(nav.Outline[0].Target.Top, 612);
    EXPECT_EQ(nav.Outline[2].Children[0].Target.Page, 2);
    EXPECT_DOUBLE_EQ(nav.Outline[2].Children[0].Target.Top, 612 - (200 - kLeadRoom) * 0.75);
    EXPECT_EQ(nav.Outline[3].Target.Page, 4);
    EXPECT_DOUBLE_EQ(nav.Outline[3].Target.Top, 612 - (400 - kLeadRoom) * 0.75);
    EXPECT_EQ(nav.Labels,
              (std::vector<QString>{"Title", "Contents 1", "1-2", "3-4", "5-6", "Index 1"}));
}

TEST(ListingNavigation, APortraitSheetMapsItsOwnPageUnits) {
    TPageStorage store;
    ASSERT_TRUE(store.SetOrientation(false));
    TListingOutline outline;
    outline.FirstLineAt({1, 80, 1});
    outline.AddProcedure("Main", {1, 1000, 1}, 40, -1, 0);
    outline.LinkToProcedure(1, {96, 96, 192, 120}, "Main", 0);
    const TListingNavigation nav = ListingNavigation(outline, store, 1, 1);
    ASSERT_EQ(nav.Outline.size(), 1u);
    EXPECT_DOUBLE_EQ(nav.Outline[0].Target.Top, 792 - (1000 - kLeadRoom) * 0.75);
    ASSERT_EQ(nav.Links[0].size(), 1u);
    const TPdfLink& link = nav.Links[0][0];
    EXPECT_DOUBLE_EQ(link.Left, 72);
    EXPECT_DOUBLE_EQ(link.Right, 144);
    EXPECT_DOUBLE_EQ(link.Top, 792 - 72);
    EXPECT_DOUBLE_EQ(link.Bottom, 792 - 90);
}

TEST(ListingNavigation, OnlyTheSheetsWrittenAreNavigated) {
    TPageStorage store;
    Sheets(store, 6);
    TListingOutline outline = ProjectOutline();
    outline.LinkToFile(2, {40, 200, 700, 218}, kFileA);
    outline.LinkToProcedure(6, {40, 100, 200, 118}, "Helper", 3);
    outline.LinkToProcedure(6, {40, 130, 200, 148}, "Other", 6);
    const TListingNavigation nav = ListingNavigation(outline, store, 4, 6);
    // modA.bas begins on sheet 3, before the range: it opens at Helper, its one procedure
    // among the sheets written, now the first page.
    EXPECT_EQ(Titles(nav.Outline), (std::vector<QString>{"modA.bas", "modB.bas", kIndexBookmark}));
    EXPECT_EQ(Titles(nav.Outline[0].Children), (std::vector<QString>{"Helper"}));
    EXPECT_EQ(nav.Outline[0].Target.Page, 0);
    EXPECT_EQ(nav.Outline[2].Target.Page, 2);
    // The contents' link is on a sheet not written; both index links lead into the range.
    ASSERT_EQ(nav.Links.size(), 3u);
    EXPECT_TRUE(nav.Links[0].empty());
    ASSERT_EQ(nav.Links[2].size(), 2u);
    EXPECT_EQ(nav.Links[2][0].Target.Page, 0);
    EXPECT_EQ(nav.Links[2][1].Target.Page, 1);
    EXPECT_EQ(nav.Labels, (std::vector<QString>{"3-4", "5-6", "Index 1"}));
}
