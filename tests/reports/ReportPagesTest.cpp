// What the engine hands the reports, and when: a stand-in for the reports records every step
// of a build with the page that is current, the geometry and the fonts it was given.

#include "layout/ReportPages.h"

#include "EngineSupport.h"
#include "layout/PrintSettings.h"
#include "model/SourceMgt.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {

struct Step {
    QString Name;
    int CurrentPage = 0;
    int PageCount = 0;
    TPageBox Page{};
    int HeaderPoints = 0; // the settings' header font at the call
    int Value = 0;        // the step's own number: entries, or the first reserved page
};

// Draws nothing; appends the pages the real reports append, so the build goes on as it would.
class RecordingReports final : public TReportPages {
public:
    // The overridden methods are const, so whatever they record has to be mutable.
    mutable std::vector<Step> Steps;
    mutable QString Date;
    mutable int ReservedPages = 0;
    mutable int CountedWithPoints = 0;
    // The answer TableOfContentsPages gives. Set it before the build, because the engine reserves
    // this many pages ahead of the code.
    int PagesToReserve = 2;

    void DrawTitlePage(TPageStorage& store, const TPrintSettings& settings, const TPageBox& page,
                       const QString& date) const override {
        // Recorded before AddPage, so the step shows the store as the engine handed it over: page
        // 1 of 1, not of 2.
        Record("title", store.CurrentPage(), store.PageCount(), page, settings.HeaderFont.Size(),
               0);
        Date = date;
        store.AddPage();
    }
    int TableOfContentsPages(const TPrintSettings& settings, const TPageBox& page,
                             int entries) const override {
        Record("contents pages", 0, 0, page, settings.HeaderFont.Size(), entries);
        return PagesToReserve;
    }
    void DrawTableOfContents(TPageStorage& store, const TPrintSettings& settings,
                             const TPageBox& page, const TSourceMgt&, int firstPage, int pages,
                             const TFont& countedWith) const override {
        // No page is appended here, unlike in the title and index steps: the pages are already
        // reserved. With firstPage 2 and pages 2 they are sheets 2 and 3.
        Record("contents", store.CurrentPage(), store.PageCount(), page, settings.HeaderFont.Size(),
               firstPage);
        ReservedPages = pages;
        CountedWithPoints = countedWith.Size();
    }
    void BuildFunctionIndex(TPageStorage& store, const TPrintSettings&, const TPageBox& page,
                            const TSourceMgt&) const override {
        Record("index", store.CurrentPage(), store.PageCount(), page, 0, 0);
        store.AddPage();
    }

    QStringList Names() const {
        QStringList names;
        for (const Step& s : Steps)
            names.append(s.Name);
        return names;
    }

private:
    void Record(const char* name, int current, int count, const TPageBox& page, int headerPoints,
                int value) const {
        Steps.push_back({name, current, count, page, headerPoints, value});
    }
};

struct Project {
    // Declared before the model and so destroyed after it: the folder outlives the file objects
    // whose paths point into it.
    test::ScratchDir dir;
    TSourceMgt model;
    void Add(const QString& name, const QStringList& lines, bool selected = true) {
        auto file = std::make_unique<TSourceFile>();
        file->FileName = name;
        file->Path = dir.WriteFile(name, lines.join("\r\n").toLatin1() + "\r\n");
        // The move leaves the local pointer empty, so the steps below reach the file through
        // model.Files.back().
        model.AddFile(std::move(file));
        model.ScanFile(*model.Files.back());
        TSourceMgt::SetFileSelection(*model.Files.back(), selected);
    }
};

// EXPECT rather than ASSERT, so one run reports all the sides that differ.
void ExpectBox(const TPageBox& page, const TPageBox& expected) {
    EXPECT_EQ(page.W, expected.W);
    EXPECT_EQ(page.H, expected.H);
    EXPECT_EQ(page.Left, expected.Left);
    EXPECT_EQ(page.Top, expected.Top);
    EXPECT_EQ(page.Right, expected.Right);
    EXPECT_EQ(page.Bottom, expected.Bottom);
}

const QByteArray kAllReports = "[REPORTS]\nTitlePage=1\nTOC=1\nFunctionIndex=1\n";

} // namespace

TEST(ReportPages, AProjectBuildCallsTheStepsInOrderOnTheirPages) {
    Project project;
    project.Add("A.bas", {"Sub Main ()", "End Sub"});
    project.Add("Unused.bas", {"Sub Spare ()", "End Sub"}, false);
    project.Add("B.bas", {"Sub Other ()", "End Sub"});
    auto engine = test::NewEngine(kAllReports);
    RecordingReports reports;
    engine->BuildSelection(nullptr, project.model, nullptr, reports);

    // An ASSERT, because the lines below index Steps[0] to Steps[3] and must not run on a shorter
    // list. The contents come last: they print start pages that are known only once the code is
    // laid out.
    ASSERT_EQ(reports.Names(), (QStringList{"title", "contents pages", "index", "contents"}));
    // Two pages a sheet at 96 per inch: the half-inch margins converted to page units.
    const TPageBox box{1056, 816, 35, 36, 35, 36};
    for (const Step& s : reports.Steps) {
        SCOPED_TRACE(s.Name.toStdString());
        ExpectBox(s.Page, box);
    }
    const Step& title = reports.Steps[0];
    EXPECT_EQ(title.CurrentPage, 1);
    EXPECT_EQ(title.PageCount, 1);
    EXPECT_EQ(reports.Date, engine->BuildDate());
    EXPECT_EQ(reports.Steps[1].Value, 2) << "the files with something selected";

    // The reserved pages follow the title page; the code starts behind them.
    EXPECT_EQ(engine->PageStore->Page(4)->Name, "Page 4 - Main");
    // Two numberings meet here: the page name counts sheets, 1 title + 2 reserved + 1 = 4, while
    // StartPage counts from the first code page and gives 1.
    EXPECT_EQ(project.model.Files[0]->StartPage, 1);
    const Step& index = reports.Steps[2];
    EXPECT_EQ(index.CurrentPage, index.PageCount) << "after the last code page";
    EXPECT_GE(index.CurrentPage, 4);

    const Step& contents = reports.Steps[3];
    EXPECT_EQ(contents.Value, 2);
    EXPECT_EQ(reports.ReservedPages, 2);
    // Equal to the final count, so the engine appends nothing after the contents step.
    EXPECT_EQ(contents.PageCount, engine->PageStore->PageCount());
    // The settings text names no header size, so 10 is the size in force without one.
    EXPECT_EQ(reports.CountedWithPoints, 10);
}

TEST(ReportPages, WithoutATitlePageTheContentsAreReservedFromPageOne) {
    Project project;
    project.Add("A.bas", {"x = 1"});
    auto engine = test::NewEngine("[REPORTS]\nTOC=1\n[PAGELAYOUT]\nTwoPage=0\n");
    RecordingReports reports;
    // One reserved page and no title page put the code on sheet 2, as the last check expects.
    reports.PagesToReserve = 1;
    engine->BuildSelection(nullptr, project.model, nullptr, reports);
    ASSERT_EQ(reports.Names(), (QStringList{"contents pages", "contents"}));
    // One page a sheet: the margins are converted on the portrait scale.
    ExpectBox(reports.Steps[0].Page, {816, 1056, 36, 35, 36, 35});
    EXPECT_EQ(reports.Steps[1].Value, 1);
    // The single line belongs to no procedure, so the page is named after the file and not after a
    // procedure such as Main.
    EXPECT_EQ(engine->PageStore->Page(2)->Name, "Page 2 - A.bas");
}

TEST(ReportPages, TheContentsGetTheFontTheirPagesWereCountedIn) {
    Project project;
    for (int i = 0; i < 3; ++i)
        project.Add(QString("Module%1.bas").arg(i), {"Sub Proc ()", "End Sub"});
    // A header too wide for the page lowers the header font once the code is laid out.
    auto engine = test::NewEngine("[PAGELAYOUT]\nHeader=%f - %s - Example Books Ltd., cash book "
                                  "listing\n[REPORTS]\nTOC=1\n[HEADER]\nTSize=16\n");
    RecordingReports reports;
    engine->BuildSelection(nullptr, project.model, nullptr, reports);
    ASSERT_EQ(reports.Names(), (QStringList{"contents pages", "contents"}));
    // The count is asked for before the layout and still sees 16 points. By the time the contents
    // are drawn the settings hold the lowered size, which is why the counting font is handed over
    // separately.
    EXPECT_EQ(reports.Steps[0].HeaderPoints, 16);
    EXPECT_LT(reports.Steps[1].HeaderPoints, 16) << "the settings as they are at the end";
    EXPECT_EQ(reports.CountedWithPoints, 16);
}

TEST(ReportPages, AOneListBuildAsksForTheTitlePageAlone) {
    auto engine = test::NewEngine(kAllReports);
    RecordingReports reports;
    // The settings ask for all three reports, but a list of lines has no project model to list
    // files or procedures from.
    engine->BuildLines(nullptr, {"Sub Main ()", "End Sub"}, reports);
    ASSERT_EQ(reports.Names(), QStringList{"title"});
    EXPECT_EQ(reports.Steps[0].CurrentPage, 1);
    ExpectBox(reports.Steps[0].Page, {1056, 816, 35, 36, 35, 36});
    EXPECT_EQ(engine->PageStore->PageCount(), 2);
    // Seven characters take in the blank after the number, so a name such as "Page 20" would not
    // match.
    EXPECT_EQ(engine->PageStore->Page(2)->Name.left(7), "Page 2 ");
    EXPECT_EQ(engine->PageNumber, 1) << "the title page is not counted";
}

TEST(ReportPages, NoReportAskedForNoStepCalled) {
    Project project;
    project.Add("A.bas", {"Sub Main ()", "End Sub"});
    // Both builds share this recorder, so one check at the end covers the project build and the
    // one-list build.
    RecordingReports reports;
    test::NewEngine()->BuildSelection(nullptr, project.model, nullptr, reports);
    test::NewEngine()->BuildLines(nullptr, {"x = 1"}, reports);
    EXPECT_TRUE(reports.Steps.empty());
}
