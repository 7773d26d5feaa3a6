// The function index listing, for each procedure, the pages that reference it.

#include "EngineSupport.h"
#include "model/SourceMgt.h"
#include "platform/drawing/TextMeasure.h"
#include "reports/Reports.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {

// Holds files written to disk and the model scanned from them. `dir` is declared before `model`,
// so it is destroyed after it and outlives the model that keeps paths into the folder.
struct Project {
    test::ScratchDir dir;
    TSourceMgt model;
    // The pointer is moved into the model, so the scan and the selection reach the file through
    // Files.back(). join() puts line ends between the lines, hence the extra one for the last
    // line.
    void Add(const QString& name, const QStringList& lines) {
        auto file = std::make_unique<TSourceFile>();
        file->FileName = name;
        file->Path = dir.WriteFile(name, lines.join("\r\n").toLatin1() + "\r\n");
        model.AddFile(std::move(file));
        model.ScanFile(*model.Files.back());
        TSourceMgt::SetFileSelection(*model.Files.back(), true);
    }
    // Compares names exactly, letter case included, and returns the first match in file order. The
    // pointer leads into the file's Procs vector, so adding procedures there can invalidate it.
    const TSourceProc* Proc(const QString& name) const {
        for (const auto& file : model.Files)
            for (const TSourceProc& proc : file->Procs)
                if (proc.Name == name) return &proc;
        return nullptr;
    }
};

// The listing's page number of the first code row holding `text`, 0 when none does.
int PageOfRow(TSourceCodePrint& engine, const QString& text) {
    for (int sheet = 1; sheet <= engine.PageStore->PageCount(); ++sheet) {
        const TSheetLabel label = engine.Outline.Sheet(sheet);
        if (label.Kind != TSheetKind::Code) continue;
        // A sheet can hold two listing pages. First is the number of the left one, and a row that
        // starts at RightColumnX belongs to the next: with First 3 and Count 2, a row on the right
        // gives 4.
        for (const TRecordView& row : test::CodeRows(engine, sheet))
            if (row.Text.contains(text))
                return label.First + (row.X1 == engine.RightColumnX && label.Count > 1 ? 1 : 0);
    }
    return 0;
}

// A project whose Post is declared in modA and called from modB and modC, one file a page.
void AddCallingProject(Project& project) {
    project.Add("modA.bas", {"Public Sub Post (ByVal a As Long)", "    Debug.Print a", "End Sub"});
    // The name stands here in a call, a comment and a string, all on one page. The test expects
    // that page once.
    project.Add("modB.bas", {"Sub UseIt ()", "    Call Post(1) ' and Post again",
                             "    s = \"Post\"", "End Sub"});
    // The first call is in lower case and has no Call keyword, yet it must count. The filler
    // pushes the second call of the same procedure onto a later page.
    QStringList c{"Sub Later ()", "    post 2"};
    c += test::Filler(150);
    c += {"    Call Post(9)", "End Sub"};
    project.Add("modC.bas", c);
}

const QByteArray kCallers = "[REPORTS]\nFunctionIndex=1\nIndexCallers=1\n[GENERAL]\nFileSep=0\n";

struct DrawnText {
    TRecordView text;
    TFont font;
};
// A recorded font holds until the next SetFont, so the loop carries it along and pairs it with
// each text. Texts before the first SetFont get a default TFont.
std::vector<DrawnText> TextsWithFonts(TSourceCodePrint& engine, int sheet) {
    std::vector<DrawnText> texts;
    TFont font;
    for (const auto& r : test::RecordsOn(engine, sheet)) {
        if (r.Kind == TRecordKind::SetFont) font = *r.Font;
        if (r.Kind == TRecordKind::TextOut) texts.push_back({r, font});
    }
    return texts;
}

} // namespace

TEST(IndexCallers, TheIndexListsThePagesThatCallEachProcedure) {
    Project project;
    AddCallingProject(project);
    auto engine = test::NewEngine(kCallers);
    // TReports gets the engine's own outline, so the links that the index adds can be read back
    // from engine->Outline below.
    engine->BuildSelection(nullptr, project.model, nullptr, TReports(&engine->Outline));

    const int last = PageOfRow(*engine, "Call Post(9)");
    ASSERT_GT(last, PageOfRow(*engine, "post 2")) << "the filler moves the last call on";
    const std::vector<std::int32_t> expected{PageOfRow(*engine, "Call Post(1)"),
                                             PageOfRow(*engine, "post 2"), last};
    EXPECT_EQ(project.Proc("Post")->CallerPages, expected);
    EXPECT_TRUE(project.Proc("UseIt")->CallerPages.empty());

    // On the index page: the entry, then its callers set apart in their own font.
    const int index = engine->PageStore->PageCount();
    // `texts` has to stay alive as long as `entry` and `callers`, which point into it.
    const auto texts = TextsWithFonts(*engine, index);
    const DrawnText* entry = nullptr;
    const DrawnText* callers = nullptr;
    for (const auto& t : texts) {
        // An index entry is the name, a comma, two blanks and the page. The first text drawn after
        // the entry is taken as its list of callers.
        if (t.text.Text == "Post,  1") entry = &t;
        if (entry && !callers && &t != entry) callers = &t;
    }
    ASSERT_TRUE(entry && callers);
    EXPECT_EQ(callers->text.Text,
              QString("%1, %2, %3").arg(expected[0]).arg(expected[1]).arg(last));
    // The list must start more than 8 units behind the end of the entry, which is measured in the
    // entry's own font.
    EXPECT_GT(callers->text.X1,
              entry->text.X1 + MeasureTextWidth(entry->font, entry->text.Text) + 8);
    EXPECT_TRUE(callers->font.Style.Italic);
    EXPECT_LT(callers->font.Size(), entry->font.Size());
    EXPECT_LE(std::abs(callers->text.Y1 - entry->text.Y1), 4) << "on the entry's row";

    // Each number links to the sheet that shows its page.
    int links = 0;
    for (const TOutlineLink& link : engine->Outline.Links()) {
        // Entries link to their heads; a page's number to the top of its sheet.
        if (link.Sheet != index || link.Target.Y != 0) continue;
        const TSheetLabel label = engine->Outline.Sheet(link.Target.Sheet);
        EXPECT_EQ(label.Kind, TSheetKind::Code);
        // The page must be one that the target sheet shows: with First 3 and Count 2 that is 3 or
        // 4.
        EXPECT_GE(link.Target.Page, label.First);
        EXPECT_LT(link.Target.Page, label.First + label.Count);
        EXPECT_GE(link.Area.Left, callers->text.X1);
        ++links;
    }
    EXPECT_EQ(links, 3);
}

TEST(IndexCallers, OffUnlessAskedForWithTheIndex) {
    // Each setting is tried without the other, and neither alone may fill CallerPages.
    for (const char* ini : {"[REPORTS]\nFunctionIndex=1\n", "[REPORTS]\nIndexCallers=1\n"}) {
        SCOPED_TRACE(ini);
        Project project;
        AddCallingProject(project);
        auto engine = test::NewEngine(ini);
        engine->BuildSelection(nullptr, project.model, nullptr, TReports());
        EXPECT_TRUE(project.Proc("Post")->CallerPages.empty());
    }
}

TEST(IndexCallers, ALongListWrapsInsideItsColumnAndLosesNoPage) {
    TSourceMgt model;
    auto file = std::make_unique<TSourceFile>();
    TSourceProc proc;
    proc.Name = "Post";
    proc.StartPage = 1;
    proc.Selected = true;
    // The callers are the multiples of three from 3 to 1200, so no row of Post's list can be the
    // lone 2 that marks Zed's.
    for (int page = 1; page <= 400; ++page)
        proc.CallerPages.push_back(page * 3);
    // push_back copies `proc`, so the same variable can be changed and used again for Zed.
    file->Procs.push_back(proc);
    proc.Name = "Zed";
    proc.CallerPages = {2};
    file->Procs.push_back(proc);
    model.AddFile(std::move(file));

    auto engine = test::NewEngine();
    engine->ConvertMargins();
    TListingOutline outline;
    // Sheet N shows pages 2N - 1 and 2N, so 700 sheets reach page 1400, beyond the last caller,
    // 1200, on sheet 600.
    for (int sheet = 1; sheet <= 700; ++sheet)
        outline.CodeSheet(sheet, 2 * sheet - 1, 2);
    BuildFunctionIndex(*engine->PageStore, engine->PageBox(), model, &outline, false, true);

    QString shown;
    int rows = 0;
    std::set<int> columns;
    int linked = 0;
    const TFont small = [] {
        TFont font("Arial", 9);
        font.Style.Italic = true;
        return font;
    }();
    // The index begins on a new sheet behind the one the store starts with.
    for (int sheet = 2; sheet <= engine->PageStore->PageCount(); ++sheet) {
        for (const auto& t : TextsWithFonts(*engine, sheet)) {
            if (!t.font.Style.Italic || t.font.Size() != 9) continue;
            if (t.text.Text == "2") continue; // Zed's
            // Rows are joined with one blank, so a wrapped row must end in its comma: "3, 6," and
            // "9" give "3, 6, 9". A lost or repeated page shows up in the comparison below.
            shown += (shown.isEmpty() ? "" : " ") + t.text.Text;
            ++rows;
            columns.insert(t.text.X1);
            EXPECT_LT(t.text.Y1, engine->PageHeight() - engine->Settings.MarginBottom);
            EXPECT_LE(t.text.X1 + MeasureTextWidth(small, t.text.Text),
                      engine->PageWidth() - engine->Settings.MarginRight);
        }
        for (const TOutlineLink& link : outline.Links())
            if (link.Sheet == sheet) {
                ++linked;
                // This inverts the numbering of the outline: pages 9 and 10 both give sheet 5,
                // since 11 / 2 rounds down.
                EXPECT_EQ(link.Target.Sheet, (link.Target.Page + 1) / 2);
            }
    }
    QStringList numbers;
    for (int page = 1; page <= 400; ++page)
        numbers << QString::number(page * 3);
    EXPECT_EQ(shown, numbers.join(", "));
    EXPECT_GT(rows, 10);
    EXPECT_GE(columns.size(), 2u) << "wrapped rows stand indented under their entry";
    // Post's 400 callers and Zed's one.
    EXPECT_EQ(linked, 401);
}
