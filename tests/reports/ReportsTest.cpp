// The title page, the table of contents and the function index of project builds.

#include "reports/Reports.h"

#include "EngineSupport.h"
#include "model/SourceMgt.h"
#include "platform/drawing/TextMeasure.h"
#include "TestSupport.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

using namespace vellix;

namespace {

// A project of files written to a scratch folder, analysed, everything selected.
struct Project {
    test::ScratchDir dir;
    TSourceMgt model;
    // With `selected` false the file is still scanned and stays in the model, but its selection is
    // cleared, so a test can check what a build does with files it must not print.
    void Add(const QString& name, const QStringList& lines, bool selected = true) {
        auto file = std::make_unique<TSourceFile>();
        file->FileName = name;
        file->Path = dir.WriteFile(name, lines.join("\r\n").toLatin1() + "\r\n");
        model.AddFile(std::move(file));
        model.ScanFile(*model.Files.back());
        TSourceMgt::SetFileSelection(*model.Files.back(), selected);
    }
};

// With these settings a small project gives the title page on sheet 1, the contents on sheet 2,
// the code from sheet 3 on and the index at the end.
const QByteArray kReports = "[REPORTS]\nTitlePage=1\nTOC=1\nFunctionIndex=1\n";

// Returns the records by value. A caller that keeps a pointer from TextNamed must keep this vector
// too.
std::vector<TRecordView> TextsOn(TSourceCodePrint& engine, int page) {
    return test::RecordsOn(engine, page, TRecordKind::TextOut);
}

// Matches the whole text, letter case included, and returns the first hit. The pointer leads into
// `texts`, so with a temporary vector the result may be tested for null within the same expression
// but not kept.
const TRecordView* TextNamed(const std::vector<TRecordView>& texts, const QString& text) {
    for (const auto& t : texts)
        if (t.Text == text) return &t;
    return nullptr;
}

} // namespace

TEST(Reports, TitlePageFontsAndLines) {
    Project project;
    project.Add("A.bas", {"Sub Main ()", "End Sub"});
    // The project name is given but empty, to show that its line is still recorded and still moves
    // the client name down.
    auto engine = test::NewEngine(kReports + "[PROJECT INFO]\nProject Name=\nClient Name=Client\n");
    engine->BuildSelection(nullptr, project.model, nullptr, TReports());
    EXPECT_EQ(engine->PageStore->Page(1)->Name, "Title Page");
    std::vector<int> sizes;
    for (const auto& f : test::RecordsOn(*engine, 1, TRecordKind::SetFont))
        sizes.push_back(f.Font->Size());
    // Sizes are compared in the order they are set, so a further font change or a changed order
    // fails as well.
    EXPECT_EQ(sizes, (std::vector<int>{22, 18, 16, 14}));
    const auto texts = TextsOn(*engine, 1);
    ASSERT_EQ(texts.size(), 5u);
    // An empty project name still takes its line.
    const int l22 = 29, l18 = 24;
    // The first line is centred on a quarter of the page height: 816 / 4 = 204, less 29 / 2 = 14,
    // gives 190.
    const int first = 816 / 4 - l22 / 2;
    EXPECT_EQ(texts[0].Y1, first);
    EXPECT_EQ(texts[1].Text, "Client");
    // Lines advance by 1.75 times the height of the line above: 29 x 1.75 = 50.75 rounds to 51, so
    // the client name stands at 241.
    EXPECT_EQ(texts[1].Y1, first + static_cast<int>(std::lrint(l22 * 1.75)));
    EXPECT_EQ(texts[2].Text, "Produced by thornquell");
    // 24 x 1.75 = 42, which puts this line at 283.
    EXPECT_EQ(texts[2].Y1, texts[1].Y1 + static_cast<int>(std::lrint(l18 * 1.75)));
    EXPECT_EQ(texts[3].Text, "Code Listing From");
    EXPECT_EQ(texts[3].Y1, 680);
    EXPECT_EQ(texts[4].Text, engine->BuildDate());
}

TEST(Reports, FirstCodePageAfterTheReportsIsPageOne) {
    Project project;
    project.Add("A.bas", {"Sub Main ()", "End Sub"});
    project.Add("Unused.bas", {"Sub Spare ()", "End Sub"}, false); // left loaded by its scan
    auto engine = test::NewEngine(kReports);
    engine->BuildSelection(nullptr, project.model, nullptr, TReports());
    EXPECT_EQ(engine->PageStore->Page(2)->Name, "Table of Contents");
    // Two numberings meet here. The name of a sheet counts from the start of the store, so the
    // first code sheet is "Page 3", while StartPage and the footer count from the first page of
    // code, which is 1.
    EXPECT_EQ(engine->PageStore->Page(3)->Name, "Page 3 - Main");
    EXPECT_EQ(project.model.Files[0]->StartPage, 1);
    EXPECT_EQ(project.model.Files[0]->Procs[0].StartPage, 1);
    const auto footers = TextsOn(*engine, 3);
    EXPECT_NE(TextNamed(footers, "1"), nullptr) << "the first code page's footer shows 1";
    EXPECT_EQ(engine->PageStore->Page(engine->PageStore->PageCount())->Name, "Function Index");
    // The watermark is the code pages' alone.
    for (int page = 1; page <= engine->PageStore->PageCount(); ++page)
        EXPECT_EQ(test::RecordsOn(*engine, page, TRecordKind::WatermarkText).size(),
                  page == 3 ? 1u : 0u)
            << engine->PageStore->Page(page)->Name.toStdString();
    for (const auto& file : project.model.Files)
        EXPECT_FALSE(file->Loaded) << "a build holds only the file it lays out";
}

TEST(Reports, NothingSelectedStillGivesOneFramedPage) {
    Project project;
    project.Add("A.bas", {"Sub Main ()", "End Sub"}, false);
    auto engine = test::NewEngine();
    engine->BuildSelection(nullptr, project.model, nullptr, TReports());
    EXPECT_EQ(engine->PageStore->PageCount(), 1);
    // With no file to name, the sheet is called "None". The single rectangle checked next is its
    // frame, which is drawn even though there is no code.
    EXPECT_EQ(engine->PageStore->Page(1)->Name, "Page 1 - None");
    EXPECT_EQ(test::RecordsOn(*engine, 1, TRecordKind::Rectangle).size(), 1u);
}

TEST(Reports, ContentsRowsAndLeaders) {
    Project project;
    project.Add("Short.bas", {"x = 1"});
    // This file has the longest name but no selection. It must not be listed, yet its name still
    // sets where the leaders start.
    project.Add("AVeryLongModuleName.bas", {"x = 2"}, false);
    project.Add("Mid.bas", {"x = 3"});
    project.Add("Last.bas", {"x = 4"});
    auto engine = test::NewEngine("[REPORTS]\nTOC=1\n");
    engine->BuildSelection(nullptr, project.model, nullptr, TReports());
    const auto texts = TextsOn(*engine, 1);
    const TRecordView* a = TextNamed(texts, "Short.bas");
    const TRecordView* b = TextNamed(texts, "Mid.bas");
    const TRecordView* c = TextNamed(texts, "Last.bas");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(TextNamed(texts, "AVeryLongModuleName.bas"), nullptr)
        << "only files with a selection";
    const int l = 19; // the header font 4 points larger
    const int top = 163, bottom = 816 - 36 - 2 * l;
    // The space from top to bottom is shared out among the three rows: bottom is 816 - 36 - 38 =
    // 742, and (742 - 163) / 3 = 193, so the rows stand at 163, 356 and 549.
    const int spacing = static_cast<int>(std::lrint((bottom - top) / 3.0));
    EXPECT_EQ(a->Y1, top);
    EXPECT_EQ(b->Y1 - a->Y1, spacing);
    EXPECT_EQ(c->Y1 - b->Y1, spacing);
    // Every leader starts behind the widest name of the project, selected or not.
    std::set<int> starts;
    const auto records = test::RecordsOn(*engine, 1);
    // A leader starts with a MoveTo at the foot of its row, here 163 + 19 = 182. The loop tests i
    // + 1 against the size because size() - 1 would wrap round on an empty list.
    for (size_t i = 0; i + 1 < records.size(); ++i)
        if (records[i].Kind == TRecordKind::MoveTo && records[i].Y1 == a->Y1 + l)
            starts.insert(records[i].X1);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_GT(*starts.begin(), 35 + 150);
}

TEST(Reports, LongContentsContinueOnReservedPages) {
    Project project;
    // The number is padded to two digits, so the names run from Module00 to Module89. With 50
    // entries to a page, the second page takes the remaining 40.
    for (int i = 0; i < 90; ++i)
        project.Add(QString("Module%1.bas").arg(i, 2, 10, QChar('0')), {"x = 1"});
    auto engine = test::NewEngine("[REPORTS]\nTOC=1\n[GENERAL]\nFileSep=0\n");
    engine->BuildSelection(nullptr, project.model, nullptr, TReports());
    // 25 rows a column, two columns a page: 90 files take two pages.
    const int reserved = TableOfContentsPages(engine->Settings, engine->PageBox(), 90);
    ASSERT_EQ(reserved, 2);
    int listed = 0;
    for (int page = 1; page <= reserved; ++page) {
        EXPECT_EQ(engine->PageStore->Page(page)->Name, "Table of Contents");
        for (const auto& t : TextsOn(*engine, page)) {
            EXPECT_LT(t.X1, 1056 - 35) << "nothing off the page";
            listed += t.Text.startsWith("Module") ? 1 : 0;
        }
    }
    EXPECT_EQ(listed, 90);
    // Seven characters take in the blank after the number, so a sheet called "Page 30" would not
    // pass for page 3.
    EXPECT_EQ(engine->PageStore->Page(reserved + 1)->Name.left(7), "Page 3 ");
    // Each file starts on a new logical page; its entry shows that page's number.
    EXPECT_EQ(project.model.Files[89]->StartPage, 90);
}

namespace {

// Files selected whole, each starting on the page given.
TSourceMgt ModelWithFilePages(const std::vector<int>& pages) {
    // Builds the model in memory, with no file on disk and no scan. WholeFile marks the files as
    // selected although they hold no procedures. Use it for drawing the contents directly, not for
    // a build that has to read source.
    TSourceMgt model;
    for (size_t i = 0; i < pages.size(); ++i) {
        auto file = std::make_unique<TSourceFile>();
        file->FileName = QString("Module%1.bas").arg(i);
        file->WholeFile = true;
        file->StartPage = pages[i];
        model.AddFile(std::move(file));
    }
    return model;
}

} // namespace

TEST(Reports, ContentsPageNumbersOfAnyWidthStayInsideTheirColumn) {
    const struct {
        int files; // 3 take one column; 30 two on a landscape page, 60 on a portrait one
        int firstPage;
        const char* why;
    } cases[] = {
        {3, 7, "one digit, one column"},
        {3, 2018, "four digits, one column"},
        {30, 120, "three digits, two columns"},
        {30, 1990, "four digits, two columns (a 373-file project)"},
        {30, 99990, "five digits, two columns"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<int> pages;
        // The numbers run on from firstPage, so a case can cross a power of ten: 30 files from
        // 99990 end at 100019, which puts six-digit numbers in the table too.
        for (int i = 0; i < c.files; ++i)
            pages.push_back(c.firstPage + i);
        const TSourceMgt model = ModelWithFilePages(pages);
        auto engine = test::NewEngine();
        // No build runs here, so the test calls ConvertMargins itself, before it takes the page
        // box and reads the margins.
        engine->ConvertMargins();
        DrawTableOfContents(*engine->PageStore, engine->Settings, engine->PageBox(), model, 1, 1,
                            engine->Settings.HeaderFont);
        const int w = engine->PageWidth();
        TFont entryFont = engine->Settings.HeaderFont;
        // Entries are drawn 4 points larger than the header font. The widths below must be
        // measured at that size to match what was drawn.
        entryFont.SetSize(entryFont.Size() + 4);
        // The geometry was made for three digits, centred 15 units left of the column's
        // right edge (the divider, or the right margin): no number may end further right.
        const int threeDigits = MeasureTextWidth(entryFont, u"999");
        // The furthest a number's right end may lie from the column's edge. If "999" were 27 units
        // wide, half of it would round to 14 and the reach would be -15 + 27 - 14 = -2, two units
        // short of the edge.
        const int reach = -15 + threeDigits - static_cast<int>(std::lrint(threeDigits / 2.0));
        const int divider = w / 2;
        const int rightEdge = w - engine->Settings.MarginRight;
        int numbers = 0;
        for (const auto& t : TextsOn(*engine, 1)) {
            bool isNumber = false;
            // toInt succeeds only if the whole text is a number, so names such as Module7.bas and
            // the heading are passed over.
            t.Text.toInt(&isNumber);
            if (!isNumber) continue;
            ++numbers;
            const int right = t.X1 + MeasureTextWidth(entryFont, t.Text);
            // The column is chosen by where the number starts. A number that begins left of the
            // divider and runs across it is therefore still measured against the divider and
            // fails.
            if (c.files > 3 && t.X1 < divider) {
                EXPECT_LE(right, divider + reach) << t.Text.toStdString() << " crosses the divider";
            } else {
                EXPECT_LE(right, rightEdge + reach)
                    << t.Text.toStdString() << " runs past the rule";
            }
        }
        // Guards against a table without numbers, for which the loop above would check nothing.
        EXPECT_EQ(numbers, c.files);
    }
}

TEST(Reports, ContentsNumbersOfThreeDigitsKeepTheirPlace) {
    // The geometry made for three digits: numbers centred 15 units left of the column's
    // right edge.
    const TSourceMgt model = ModelWithFilePages({5, 120, 999});
    auto engine = test::NewEngine();
    engine->ConvertMargins();
    DrawTableOfContents(*engine->PageStore, engine->Settings, engine->PageBox(), model, 1, 1,
                        engine->Settings.HeaderFont);
    TFont entryFont = engine->Settings.HeaderFont;
    entryFont.SetSize(entryFont.Size() + 4);
    const int centre = engine->PageWidth() - engine->Settings.MarginRight - 15;
    const auto texts = TextsOn(*engine, 1);
    for (const char* number : {"5", "120", "999"}) {
        const TRecordView* t = TextNamed(texts, number);
        ASSERT_NE(t, nullptr) << number;
        // lrint rounds halves to the even number in the default rounding mode. A number 27 units
        // wide would start 14 left of the centre, one 9 units wide 4 left of it. The expected
        // value has to round the same way as the drawing.
        EXPECT_EQ(t->X1, centre - static_cast<int>(std::lrint(
                                      MeasureTextWidth(entryFont, QString(number)) / 2.0)))
            << number;
    }
}

TEST(Reports, ContentsLeadersEndBeforeTheirNumbersWhateverTheirWidth) {
    // Leaders all start behind the widest name, so a long name with a wide number leaves a
    // leader no room: it must then stop short of the number, never run back under it.
    const struct {
        int files; // 3 take one column; 30 two on a landscape page, 60 on a portrait one
        bool twoPage;
        // Names of 8 letters leave room for a leader on every row. The longer ones crowd the
        // numbers, so a row may then go without a leader, and the count at the end is checked for
        // 8 alone.
        int nameLength;
    } layouts[] = {
        {3, true, 8},  {30, true, 8},  {3, false, 8},  {60, false, 8},
        {3, true, 40}, {30, true, 26}, {3, false, 40}, {60, false, 21},
    };
    for (int digits = 1; digits <= 5; ++digits) {
        for (const auto& c : layouts) {
            SCOPED_TRACE(testing::Message() << digits << " digits, " << c.files << " files, "
                                            << (c.twoPage ? "two pages" : "one page")
                                            << ", names of " << c.nameLength);
            // The start lies just past a power of ten: 12 for two digits, 102 for three, 10002 for
            // five. Even 60 files from 12 end at 71, so a run keeps its number of digits.
            const int first = digits == 1 ? 1 : static_cast<int>(std::pow(10, digits - 1)) + 2;
            std::vector<int> pages;
            // One-digit pages repeat from 1 to 9, because 30 or 60 files counted upwards would run
            // into two digits.
            for (int i = 0; i < c.files; ++i)
                pages.push_back(digits == 1 ? 1 + i % 9 : first + i);
            TSourceMgt model = ModelWithFilePages(pages);
            // All names become the same run of M, a wide letter, so that every row has the widest
            // name and the least room for its leader.
            for (auto& file : model.Files)
                file->FileName = QString(c.nameLength, 'M');
            auto engine = test::NewEngine(c.twoPage ? "" : "[PAGELAYOUT]\nTwoPage=0\n");
            engine->ConvertMargins();
            DrawTableOfContents(*engine->PageStore, engine->Settings, engine->PageBox(), model, 1,
                                1, engine->Settings.HeaderFont);
            // Each number's left edge by the row it stands on; a row's leader is the line
            // drawn at the row's foot, left of its number.
            const auto records = test::RecordsOn(*engine, 1);
            // Both columns share their row heights, so one Y1 can hold the left edges of two
            // numbers.
            std::map<int, std::vector<int>> numbersByRow;
            for (const auto& r : records) {
                // Reset for each record. toInt runs for texts only, so a line or a font change
                // keeps it false and is not taken for a number.
                bool isNumber = false;
                if (r.Kind == TRecordKind::TextOut) r.Text.toInt(&isNumber);
                if (isNumber) numbersByRow[r.Y1].push_back(r.X1);
            }
            ASSERT_FALSE(numbersByRow.empty());
            const int l = 19; // the entries' height: the header font 4 points larger
            int leaders = 0;
            for (size_t i = 0; i + 1 < records.size(); ++i) {
                const auto& from = records[i];
                const auto& to = records[i + 1];
                // A leader is a MoveTo followed at once by a LineTo at the same height. This
                // passes over upright lines such as the divider.
                if (from.Kind != TRecordKind::MoveTo || to.Kind != TRecordKind::LineTo ||
                    from.Y1 != to.Y1)
                    continue;
                // Going up by one entry height leads from the leader to its row: a line at y 182
                // belongs to the row at 163. Level lines that fit no row, such as rules, are
                // skipped.
                const auto row = numbersByRow.find(from.Y1 - l);
                if (row == numbersByRow.end()) continue;
                ++leaders;
                const int right = std::max(from.X1, to.X1);
                // The number of the column the leader is in: the nearest to its right.
                int numberLeft = INT_MAX;
                // The search starts from the leader's left end, whichever way it was drawn. A
                // leader that runs backwards thus still finds a number and is reported by the
                // checks below.
                for (int x : row->second)
                    if (x > std::min(from.X1, to.X1)) numberLeft = std::min(numberLeft, x);
                // Without this stop, a leader with no number to its right would pass the next
                // comparison, since anything is less than INT_MAX.
                ASSERT_NE(numberLeft, INT_MAX) << "a leader right of every number of its row";
                EXPECT_LT(right, numberLeft)
                    << "the leader at y " << from.Y1 << " reaches the number at " << numberLeft;
                EXPECT_LT(from.X1, to.X1) << "a leader runs from the name to the number";
            }
            if (c.nameLength == 8) {
                EXPECT_EQ(leaders, c.files) << "short names all get leaders";
            }
        }
    }
}

namespace {
// Puts all the procedures into one unnamed file, in the order given, so that a test can see what
// the index itself sorts. Nothing is scanned, and the start pages are taken as they are.
TSourceMgt ModelWithProcs(const std::vector<std::pair<QString, int>>& procs) {
    TSourceMgt model;
    auto file = std::make_unique<TSourceFile>();
    for (const auto& [name, page] : procs) {
        TSourceProc proc;
        proc.Name = name;
        proc.StartPage = page;
        proc.Selected = true;
        file->Procs.push_back(proc);
    }
    model.AddFile(std::move(file));
    return model;
}
} // namespace

TEST(Reports, IndexSortKeepsEqualNamesApart) {
    const TSourceMgt model =
        ModelWithProcs({{"apply", 4}, {"Zed", 1}, {"Apply", 2}, {"name", 12}, {"name", 3}});
    // Entries are compared as text without regard to letter case. "name,12" comes before "name,3"
    // because '1' sorts before '3', and Zed comes last although a capital Z has a lower code than
    // a small a.
    EXPECT_EQ(FunctionIndexEntries(model),
              (QStringList{"Apply,2", "apply,4", "name,12", "name,3", "Zed,1"}));
}

TEST(Reports, IndexHeadingsAndColumns) {
    std::vector<std::pair<QString, int>> procs{{"apply", 4}, {"Apply", 2}};
    // Sixty names under one letter are more than a column holds, which forces the B entries to
    // continue in the next one.
    for (int i = 0; i < 60; ++i)
        procs.push_back({QString("Build%1").arg(i, 2, 10, QChar('0')), i});
    procs.push_back({"Zed", 9});
    const TSourceMgt model = ModelWithProcs(procs);
    auto engine = test::NewEngine();
    engine->ConvertMargins();
    DrawFunctionIndex(*engine->PageStore, engine->PageBox(), FunctionIndexEntries(model));
    const int last = engine->PageStore->PageCount();
    // The store already has its first sheet, and the index opens a new one, so a count of 2 means
    // that the whole index fits on a single sheet.
    ASSERT_EQ(last, 2);
    EXPECT_EQ(engine->PageStore->Page(2)->Name, "Function Index");
    const auto texts = TextsOn(*engine, 2);
    QStringList letters;
    std::set<int> columns;
    for (const auto& t : texts) {
        // A text of one character is a letter heading, since an entry has at least a name, a comma
        // and a page. The list expected below holds B once, so the heading is not repeated where
        // its entries go on in the next column.
        if (t.Text.size() == 1) letters.append(t.Text);
        if (t.Text.startsWith("Build")) columns.insert(t.X1);
    }
    EXPECT_EQ(letters, (QStringList{"A", "B", "Z"})) << "apply and Apply under one upper-case A";
    EXPECT_GE(columns.size(), 2u) << "the B entries run on into the next column";
    // The limit works out at 10 units above the bottom margin, and it applies to the top of each
    // text.
    for (const auto& t : texts)
        EXPECT_LE(t.Y1, engine->PageHeight() - engine->Settings.MarginBottom - 30 + 20);
}

TEST(Reports, IndexEdgeCases) {
    const TSourceMgt none = ModelWithProcs({});
    auto empty = test::NewEngine();
    empty->ConvertMargins();
    // An empty list still opens the index sheet and draws its heading, and nothing else.
    DrawFunctionIndex(*empty->PageStore, empty->PageBox(), FunctionIndexEntries(none));
    ASSERT_EQ(empty->PageStore->PageCount(), 2);
    const auto texts = TextsOn(*empty, 2);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text, "Function Index");

    // A name wider than the page between the margins still gets one column.
    const TSourceMgt wide = ModelWithProcs({{QString(300, 'W'), 1}, {"b", 2}});
    auto engine = test::NewEngine();
    engine->ConvertMargins();
    DrawFunctionIndex(*engine->PageStore, engine->PageBox(), FunctionIndexEntries(wide));
    // Checks left edges only. A name of 300 letters may run out on the right, but no text may
    // start left of the margin.
    for (const auto& t : TextsOn(*engine, 2))
        EXPECT_EQ(t.X1 >= engine->Settings.MarginLeft, true);
}

namespace {

// The sheet a text is drawn on, 0 when none.
int SheetOf(TSourceCodePrint& engine, const QString& text) {
    // Looks for a text that matches as a whole and returns the first sheet that has it. The
    // contents stand before the code, so a file name listed there is found on the contents sheet.
    for (int sheet = 1; sheet <= engine.PageStore->PageCount(); ++sheet)
        if (TextNamed(TextsOn(engine, sheet), text)) return sheet;
    return 0;
}

// Gathers the texts of all sheets with this name, so an index that spreads over several sheets can
// be searched as one list.
QStringList TextsOfPagesNamed(TSourceCodePrint& engine, const QString& name) {
    QStringList texts;
    for (int sheet = 1; sheet <= engine.PageStore->PageCount(); ++sheet)
        if (engine.PageStore->Page(sheet)->Name == name)
            for (const auto& t : TextsOn(engine, sheet))
                texts.append(t.Text);
    return texts;
}

} // namespace

TEST(Reports, ContentsAndIndexShowThePagesHeadsArePrintedOn) {
    Project project;
    // One file a page pushes the last file past page 255.
    for (int i = 0; i < 299; ++i) {
        // Padding to three digits gives Proc000 to Proc298, names of equal length that can be
        // looked up by their exact heads.
        const QString n = QString("%1").arg(i, 3, 10, QChar('0'));
        project.Add("Module" + n + ".bas", {"Sub Proc" + n + " ()", "End Sub"});
    }
    // The two sides of an #If declare one name twice; a type suffix is not part of the name.
    QStringList last{"#If Win32 Then", "Sub Twin (a As Long)"};
    // The 80 lines push the second Twin onto a later page than the first, so the index has to give
    // the two different numbers.
    for (int i = 0; i < 80; ++i)
        last.append("    a = a + 1");
    last += {"End Sub",       "#Else",       "Sub Twin (b As Integer)",
             "End Sub",       "#End If",     "Function Total% (n As Integer)",
             "    Total = n", "End Function"};
    project.Add("Twins.bas", last);
    auto engine = test::NewEngine(
        "[REPORTS]\nTOC=1\nFunctionIndex=1\n[PAGELAYOUT]\nTwoPage=0\n[GENERAL]\nFileSep=0\n");
    engine->BuildSelection(nullptr, project.model, nullptr, TReports());

    // One page a sheet: the footer's number counts the sheets from the first of the code.
    const int firstCode = SheetOf(*engine, "Sub Proc000 ()");
    ASSERT_GT(firstCode, 0);
    const QStringList index = TextsOfPagesNamed(*engine, "Function Index");
    const struct {
        const char* head;
        const char* indexed;
    } heads[] = {{"Sub Proc298 ()", "Proc298"},
                 {"Sub Twin (a As Long)", "Twin"},
                 {"Sub Twin (b As Integer)", "Twin"},
                 {"Function Total% (n As Integer)", "Total"}};
    std::set<int> pages;
    for (const auto& h : heads) {
        SCOPED_TRACE(h.head);
        // Turns a sheet into the printed page number. Proc298 is the 299th file at one page each,
        // so it stands on page 299.
        const int page = SheetOf(*engine, h.head) - firstCode + 1;
        // Makes sure the numbers go beyond what one byte holds. Cut to a byte, 299 would appear as
        // 43.
        EXPECT_GT(page, 255);
        EXPECT_TRUE(index.contains(QString(h.indexed) + ",  " + QString::number(page)));
        pages.insert(page);
    }
    // Four heads give three pages, because Total follows a few lines after the second Twin and
    // shares its page.
    EXPECT_EQ(pages.size(), 3u) << "the second Twin is printed pages after the first";

    const int contents = SheetOf(*engine, "Twins.bas");
    const auto contentsTexts = TextsOn(*engine, contents);
    const TRecordView* name = TextNamed(contentsTexts, "Twins.bas");
    ASSERT_NE(name, nullptr);
    const QString number =
        QString::number(SheetOf(*engine, "Sub Twin (a As Long)") - firstCode + 1);
    bool shown = false;
    // The number must stand at the same height as the name. Found elsewhere on the sheet, it could
    // belong to another file.
    for (const auto& t : contentsTexts)
        shown = shown || (t.Text == number && t.Y1 == name->Y1);
    EXPECT_TRUE(shown) << "the contents show Twins.bas on page " << number.toStdString();
}

TEST(Reports, ContentsFillThePagesReservedWhenTheHeaderShrinks) {
    Project project;
    constexpr int kFiles = 300;
    for (int i = 0; i < kFiles; ++i) {
        const QString n = QString("%1").arg(i, 3, 10, QChar('0'));
        project.Add("Module" + n + ".bas", {"Sub Proc" + n + " ()", "    x = 1", "End Sub"});
    }
    // A header too wide for the page lowers the header font once the code is laid out.
    auto engine = test::NewEngine("[PAGELAYOUT]\nHeader=%f - %s - Example Books Ltd., cash book "
                                  "listing\n[REPORTS]\nTOC=1\n[HEADER]\nTSize=16\n");
    // Contents pages are reserved while the header font still has size 16. After it shrinks, more
    // rows would fit on a page, and filling the pages one after the other could leave the last one
    // blank.
    engine->BuildSelection(nullptr, project.model, nullptr, TReports());
    // If the font had not shrunk, the checks below would pass without testing the case, so the
    // test stops here.
    ASSERT_LT(engine->Settings.HeaderFont.Size(), 16);
    // The contents are the one report switched on before the code, so the sheets ahead of the
    // first code page are those reserved for them.
    const int reserved = SheetOf(*engine, "Sub Proc000 ()") - 1;
    int listed = 0;
    for (int page = 1; page <= reserved; ++page) {
        EXPECT_EQ(engine->PageStore->Page(page)->Name, "Table of Contents");
        int here = 0;
        for (const auto& t : TextsOn(*engine, page))
            here += t.Text.startsWith("Module") ? 1 : 0;
        EXPECT_GT(here, 0) << "reserved page " << page << " is left blank";
        listed += here;
    }
    // With a single page there would be no spreading of entries to check.
    EXPECT_GT(reserved, 1);
    EXPECT_EQ(listed, kFiles);
}

namespace {

// Files of the names given, each with its procedures (name and start page), all selected.
TSourceMgt
ModelOfFiles(const std::vector<std::pair<QString, std::vector<std::pair<QString, int>>>>& files) {
    // Keeps files and procedures in the order given, so that tests can reach them by position, as
    // with Files[2] below.
    TSourceMgt model;
    for (const auto& [fileName, procs] : files) {
        auto file = std::make_unique<TSourceFile>();
        file->FileName = fileName;
        for (const auto& [name, page] : procs) {
            TSourceProc proc;
            proc.Name = name;
            proc.StartPage = page;
            proc.Selected = true;
            file->Procs.push_back(proc);
        }
        model.AddFile(std::move(file));
    }
    return model;
}

} // namespace

TEST(Reports, IndexNamesTheFilesOfNamesThatMoreThanOneFileUses) {
    TSourceMgt model = ModelOfFiles({{"CAccount.cls", {{"IObject_ToString", 4}, {"Init", 3}}},
                                     {"CLedger.cls", {{"IObject_ToString", 9}}},
                                     {"modMain.bas", {{"Main", 1}, {"init", 2}}}});
    const std::vector<TIndexEntry> shown = FunctionIndexList(model, true);
    // init and Init count as one name although their case differs, and since two files use it,
    // both entries show their file. The order follows name and page, so init,2 of the last file
    // comes first.
    EXPECT_EQ(shown, (std::vector<TIndexEntry>{{"init,2", "modMain.bas"},
                                               {"Init,3", "CAccount.cls"},
                                               {"IObject_ToString,4", "CAccount.cls"},
                                               {"IObject_ToString,9", "CLedger.cls"},
                                               {"Main,1", ""}}))
        << "names compare in any letter case; a name of one file shows none";
    for (const TIndexEntry& entry : FunctionIndexList(model, false))
        EXPECT_TRUE(entry.FileName.isEmpty()) << entry.Text.toStdString();
    // Gives the same entries in the same order, as plain texts without file names.
    EXPECT_EQ(FunctionIndexEntries(model), (QStringList{"init,2", "Init,3", "IObject_ToString,4",
                                                        "IObject_ToString,9", "Main,1"}));

    // Two procedures of one name in one file (the sides of an #If) are no reason.
    model.Files[2]->Procs.push_back(model.Files[2]->Procs[0]);
    // What counts is the number of files that use a name, not the number of procedures. Main now
    // appears twice, but both times in modMain.bas, so it still shows no file.
    for (const TIndexEntry& entry : FunctionIndexList(model, true))
        if (entry.Text.startsWith("Main")) {
            EXPECT_TRUE(entry.FileName.isEmpty());
        }
}

TEST(Reports, IndexFileNamesStandBehindTheirEntriesInASmallerFont) {
    std::vector<std::pair<QString, std::vector<std::pair<QString, int>>>> files;
    // Fifty files share one procedure name, so each entry needs its file name. The pages run from
    // 100 to 149, which lets an entry be traced back to its file.
    for (int i = 0; i < 50; ++i)
        files.push_back(
            {QString("CObject%1.cls").arg(i, 2, 10, QChar('0')), {{"IObject_ToString", 100 + i}}});
    const TSourceMgt model = ModelOfFiles(files);
    auto engine = test::NewEngine();
    engine->ConvertMargins();
    DrawFunctionIndex(*engine->PageStore, engine->PageBox(), FunctionIndexList(model, true));
    const TFont entryFont("Arial", 12);
    int shown = 0;
    std::set<int> columns;
    for (int page = 2; page <= engine->PageStore->PageCount(); ++page) {
        TFont font;
        // Holds a copy of the last entry until its file name turns up. Together with `font`, it
        // carries what earlier records set over to later ones.
        std::optional<TRecordView> entry;
        for (const auto& r : test::RecordsOn(*engine, page)) {
            if (r.Kind == TRecordKind::SetFont) font = *r.Font;
            if (r.Kind != TRecordKind::TextOut) continue;
            if (r.Text.startsWith("IObject_ToString")) {
                entry = r;
                columns.insert(r.X1);
            } else if (r.Text.startsWith("CObject")) {
                ASSERT_TRUE(entry.has_value());
                ++shown;
                EXPECT_LT(font.Size(), 12);
                // The file name starts 8 units behind the end of its entry, measured in the
                // entry's font and not in the smaller one.
                EXPECT_EQ(r.X1, entry->X1 + MeasureTextWidth(entryFont, entry->Text) + 8);
                // The last three digits less 100 give the file's position: "IObject_ToString,
                // 107" must be followed by CObject07.cls.
                EXPECT_EQ(r.Text, QString("CObject%1.cls")
                                      .arg(entry->Text.right(3).toInt() - 100, 2, 10, QChar('0')));
                // Cleared after use, so a second file name behind the same entry fails the
                // assertion above.
                entry.reset();
            }
        }
    }
    EXPECT_EQ(shown, 50);
    // Each entry with its file name fits its column: the columns stand further apart than
    // the widest of them.
    const int widest = MeasureTextWidth(entryFont, u"IObject_ToString,  149") + 8 +
                       MeasureTextWidth(TFont("Arial", 9), u"CObject49.cls");
    ASSERT_GE(columns.size(), 2u);
    // A set is kept in ascending order, so these are the two leftmost columns. The assertion
    // before it makes sure that the second one exists.
    EXPECT_GT(*std::next(columns.begin()) - *columns.begin(), widest);
}

TEST(Reports, IndexFileNamesAreAskedForInTheSettings) {
    Project project;
    // Both files declare Refresh, so the index has a reason to name them once the setting is on.
    project.Add("A.cls", {"Sub Refresh ()", "End Sub"});
    project.Add("B.cls", {"Sub Refresh ()", "End Sub"});
    for (const char* ini :
         {"[REPORTS]\nFunctionIndex=1\n", "[REPORTS]\nFunctionIndex=1\nIndexFileNames=1\n"}) {
        SCOPED_TRACE(ini);
        auto engine = test::NewEngine(ini);
        engine->BuildSelection(nullptr, project.model, nullptr, TReports());
        // The index is the last sheet. Reading that sheet alone keeps file names printed with the
        // code from being counted.
        const auto texts = TextsOn(*engine, engine->PageStore->PageCount());
        const bool named = TextNamed(texts, "A.cls") && TextNamed(texts, "B.cls");
        // The expectation follows the setting as the engine read it, so one check serves both
        // runs: no names without IndexFileNames, both names with it.
        EXPECT_EQ(named, engine->Settings.IndexFileNames);
    }
}
