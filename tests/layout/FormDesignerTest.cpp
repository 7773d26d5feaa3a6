// A form's designer block in a listing: printed as it stands, left out, or replaced by its
// control tree; a block that never ends printed whole in every mode and named; the file's
// own line numbers, the outline's places and the reports' page numbers kept right.

#include "layout/FormDesigner.h"

#include "EngineSupport.h"
#include "layout/ControlTree.h"
#include "model/Scanner.h"
#include "model/SourceMgt.h"
#include "reports/Reports.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>

using namespace vellix;

namespace {

// The tests that loop over these need a block that ends, an Attribute VB_Name line right after it,
// and a block long enough that leaving it out saves at least one page. The second entry is the one
// whose tree has no "Uses:" row, and a test below picks it out by its index.
const char* const kForms[] = {"examples/ledger/frmMain.frm", "examples/ledger/frmEntry.frm",
                              "tests/fixtures/designer/frmPanel.frm"};

// The last CRLF of a file leaves an empty string behind the split. It is dropped so that the list
// has as many entries as the file has lines, and line n of the file is lines[n - 1].
QStringList LinesOf(const QString& relative) {
    QFile file(test::SourcePath(relative));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
    QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

// The extra text follows directly after the FormDesigner key, so it can add another key to
// [GENERAL], as "TabsToSpaces=2" does, or open a section of its own.
QByteArray Mode(int mode, const QByteArray& more = {}) {
    return "[GENERAL]\nFormDesigner=" + QByteArray::number(mode) + "\n" + more;
}

// FileName and FormLines are set before BuildLines, which lays the text out with them. FileName is
// also the name that turns up in UnendedDesigners. Passing false for `form` gives the listing of
// the same lines when they are not marked as a form, which serves as the baseline for print mode.
std::unique_ptr<TSourceCodePrint> BuildForm(const QStringList& lines, const QByteArray& ini,
                                            bool form = true) {
    auto engine = test::NewEngine(ini);
    engine->FileName = QStringLiteral("Form.frm");
    engine->FormLines = form;
    engine->BuildLines(nullptr, lines, TReports());
    return engine;
}

// Every record of every page, as text.
QString Recorded(TSourceCodePrint& engine) {
    // Pages are numbered from 1. Positions go into the text along with the words, so two listings
    // compare equal only if each record sits at the same place on the same relative turn, not
    // merely if they read alike.
    QString text;
    for (int page = 1; page <= engine.PageStore->PageCount(); ++page)
        for (const TRecordView& r : test::RecordsOn(engine, page))
            text += QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                        .arg(static_cast<int>(r.Kind))
                        .arg(r.X1)
                        .arg(r.Y1)
                        .arg(r.X2)
                        .arg(r.Y2)
                        .arg(r.Text);
    return text;
}

// The code rows of the whole listing, in the order they were drawn.
std::vector<TRecordView> Rows(TSourceCodePrint& engine) {
    std::vector<TRecordView> rows;
    for (int page = 1; page <= engine.PageStore->PageCount(); ++page)
        for (const TRecordView& r : test::CodeRows(engine, page))
            rows.push_back(r);
    return rows;
}

QStringList Texts(const std::vector<TRecordView>& rows) {
    QStringList texts;
    for (const TRecordView& r : rows)
        texts << r.Text;
    return texts;
}

std::int32_t BlockEnd(const QStringList& lines) {
    return FindDesignerEnd(lines);
}

// The expected tree comes from the same functions the engine's rows are compared with, so tests
// using it check where the tree is placed and how it is wrapped. The wording of the rows is
// checked in the control tree's own tests.
QStringList TreeOf(const QStringList& lines) {
    const auto at = [&](qsizetype i) { return lines[i]; };
    return ControlTreeRows(ReadDesignerBlock(BlockEnd(lines), at));
}

// The numbers drawn beside the code (grey texts) and the rows they stand beside.
std::map<QString, int> NumbersOnPage1(TSourceCodePrint& engine) {
    std::map<QString, int> numbers;
    // A text record does not say its colour here; it is drawn in the font set last before it. The
    // records must therefore be walked in drawing order, carrying the colour along.
    TColor colour = kBlack;
    for (const auto& r : test::RecordsOn(engine, 1)) {
        if (r.Kind == TRecordKind::SetFont) colour = r.Font->Color;
        // Grey is what tells a line number from code. The map is keyed by text, so its order is
        // alphabetical, which matches numeric order only while the numbers have the same count of
        // digits.
        if (r.Kind == TRecordKind::TextOut && colour == 0x808080) numbers[r.Text] = r.Y1;
    }
    return numbers;
}

} // namespace

// Values outside 0 to 2, negative ones included, fall back to printing the block, so a bad setting
// never hides part of a listing.
TEST(FormDesigner, TheSettingChoosesTheModeAndAnyOtherValuePrints) {
    EXPECT_EQ(DesignerModeOf(0), TDesignerMode::Print);
    EXPECT_EQ(DesignerModeOf(1), TDesignerMode::Skip);
    EXPECT_EQ(DesignerModeOf(2), TDesignerMode::Tree);
    for (std::int16_t other : {-1, 3, 300})
        EXPECT_EQ(DesignerModeOf(other), TDesignerMode::Print) << other;
}

TEST(FormDesigner, PrintLaysOutTheBlockAsAListingAlwaysHas) {
    for (const char* form : kForms) {
        SCOPED_TRACE(form);
        const QStringList lines = LinesOf(form);
        // The baseline is built without the form mark, so the comparison shows that marking lines
        // as a form changes no record in print mode. The settings tried are no setting at all, an
        // explicit 0, and 7, which is out of range.
        const QString before = Recorded(*BuildForm(lines, {}, false));
        for (const QByteArray& ini : {QByteArray(), Mode(0), Mode(7)})
            EXPECT_EQ(Recorded(*BuildForm(lines, ini)), before) << ini.toStdString();
        EXPECT_EQ(Rows(*BuildForm(lines, {})).front().Text, lines.front());
    }
}

TEST(FormDesigner, LeaveOutStartsAtTheLineAfterTheBlock) {
    for (const char* form : kForms) {
        SCOPED_TRACE(form);
        const QStringList lines = LinesOf(form);
        auto engine = BuildForm(lines, Mode(1));
        const QStringList rows = Texts(Rows(*engine));
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.front(), lines[BlockEnd(lines)]);
        EXPECT_TRUE(rows.front().startsWith("Attribute VB_Name"));
        EXPECT_FALSE(rows.join('\n').contains("Begin VB.")) << rows.join('\n').toStdString();
        // The same form in print mode has to take more pages, which shows that the block's room is
        // given back and not left blank.
        EXPECT_LT(engine->PageStore->PageCount(),
                  BuildForm(lines, Mode(0))->PageStore->PageCount());
        EXPECT_TRUE(engine->UnendedDesigners.isEmpty());
    }
}

TEST(FormDesigner, LeftOutAndTreeKeepTheFilesOwnLineNumbers) {
    const QStringList lines = LinesOf("tests/fixtures/designer/frmPanel.frm");
    const int end = BlockEnd(lines); // 114: the first printed line is line 115 of the file
    ASSERT_EQ(end, 114);
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        auto engine = BuildForm(lines, Mode(mode, "[PAGELAYOUT]\nlinenumbersevery=5\n"));
        const auto numbers = NumbersOnPage1(*engine);
        QStringList shown;
        for (const auto& [text, y] : numbers)
            shown << text;
        // The comparison is of the whole set, so it also shows that the tree's rows, which stand
        // for no single line of the file, get no numbers.
        EXPECT_EQ(shown, (QStringList{"115", "120"}));
        // Each beside its line: the first after the block and the last of the file.
        for (const auto& [number, line] : {std::pair{"115", 114}, std::pair{"120", 119}}) {
            const std::vector<TRecordView> rows = Rows(*engine);
            // The row is found by its text and the first match wins, so the two lines looked for
            // must not occur earlier in the listing.
            const auto row = std::find_if(rows.begin(), rows.end(), [&](const TRecordView& r) {
                return r.Text == lines[line];
            });
            ASSERT_NE(row, rows.end()) << number;
            // A number is drawn in a different size from the code and need not share its top edge.
            // It only has to start within the height of the row it belongs to.
            EXPECT_GE(numbers.at(number), row->Y1) << number;
            EXPECT_LT(numbers.at(number), row->Y1 + engine->CodeLineHeight) << number;
        }
    }
}

TEST(FormDesigner, TheTreeStandsInPlaceOfTheBlockWithARuleUnderIt) {
    for (const char* form : kForms) {
        SCOPED_TRACE(form);
        const QStringList lines = LinesOf(form);
        const QStringList tree = TreeOf(lines);
        auto engine = BuildForm(lines, Mode(2));
        const std::vector<TRecordView> rows = Rows(*engine);
        const QStringList texts = Texts(rows);
        ASSERT_GT(texts.size(), tree.size());
        // Rows the column is too narrow for wrap onto continuation rows, as code does.
        QStringList joined;
        for (const QString& text : texts) {
            // A continuation row has nothing but blanks before its "=>", and what follows the two
            // characters is joined to the row above. For example, "VB.Label a" followed by "
            // =>bc" becomes "VB.Label abc". A "=>" with other text before it belongs to the row
            // itself.
            const qsizetype mark = text.indexOf(QStringLiteral("=>"));
            if (mark >= 0 && text.left(mark).trimmed().isEmpty() && !joined.isEmpty())
                joined.back() += text.mid(mark + 2);
            else
                joined << text;
        }
        EXPECT_EQ(joined.mid(0, tree.size()), tree);
        EXPECT_EQ(joined[tree.size()], lines[BlockEnd(lines)]);
        // This compares pointers, not text, which works because `form` is taken from kForms
        // itself.
        EXPECT_TRUE(tree.front().startsWith(form == kForms[1] ? "VB.Form" : "Uses: "));
        // ClientHeight is a property line of the block that the tree shows only as a size, so
        // finding the word would mean raw block lines were printed as well.
        EXPECT_FALSE(texts.join('\n').contains("ClientHeight"));
    }
}

TEST(FormDesigner, TheRuleTakesARowBetweenTheTreeAndTheCode) {
    const QStringList lines = LinesOf("tests/fixtures/designer/frmPanel.frm");
    const QStringList tree = TreeOf(lines);
    auto engine = BuildForm(lines, Mode(2));
    const std::vector<TRecordView> rows = test::CodeRows(*engine, 1);
    // The last tree row and the first code row are picked by index. That holds only while both are
    // on page 1 and no tree row of this fixture wraps.
    ASSERT_GT(rows.size(), static_cast<std::size_t>(tree.size()));
    const TRecordView& last = rows[tree.size() - 1];
    const TRecordView& code = rows[tree.size()];
    // Rows follow each other at the line height plus 5. If the line height is 13, a row is 18: the
    // rule lies 18 + 6 = 24 below the last tree row's top, and the code starts 36 below it.
    const int row = engine->CodeLineHeight + 5;
    EXPECT_EQ(code.Y1, last.Y1 + 2 * row) << "the code a row lower than the next row";
    int rules = 0;
    // Other lines are drawn on the page too, such as its frame, so only those strictly between the
    // two rows count. X1 of a LineTo is the end it is drawn to, here 5 short of the column's right
    // edge.
    for (const TRecordView& r : test::RecordsOn(*engine, 1, TRecordKind::LineTo))
        if (r.Y1 > last.Y1 && r.Y1 < code.Y1) {
            EXPECT_EQ(r.Y1, last.Y1 + row + engine->CodeLineHeight / 2);
            EXPECT_EQ(r.X1, engine->LeftColumnX + engine->MaxTextWidth - 5);
            ++rules;
        }
    EXPECT_EQ(rules, 1);
}

// The tree's first row reads "Uses: rem.ocx", where a colon followed by rem looks like a comment,
// and the caption holds an apostrophe. Italic is given to comments alone, so a tree row passed
// through the comment rule would show up in the list.
TEST(FormDesigner, TreeRowsAreInTheCodeFontWhateverTheCommentFont) {
    // A component whose name reads like a Rem statement to the comment rule.
    const QStringList lines{
        "VERSION 5.00",
        "Object = \"{11111111-2222-3333-4444-555555555555}#1.0#0\"; \"rem.ocx\"",
        "Begin VB.Form f",
        "   Caption = \"It's\"",
        "End",
        "' a comment"};
    auto engine = BuildForm(lines, Mode(2, "[comment]\nTypeItalic=1\n"));
    // Null until the page sets its first font, hence the check before the style is read.
    const TFont* font = nullptr;
    QStringList italic;
    for (const auto& r : test::RecordsOn(*engine, 1)) {
        if (r.Kind == TRecordKind::SetFont) font = r.Font;
        if (r.Kind == TRecordKind::TextOut && font && font->Style.Italic) italic << r.Text;
    }
    EXPECT_EQ(italic, QStringList{"' a comment"});
}

TEST(FormDesigner, ABlockThatNeverEndsPrintsWholeInEveryModeAndIsNamed) {
    for (const char* form :
         {"tests/fixtures/forms/Unbalanced.frm", "tests/fixtures/designer/frmBroken.frm"}) {
        SCOPED_TRACE(form);
        const QStringList lines = LinesOf(form);
        // Print mode supplies the records the other two modes must reproduce exactly, and it
        // reports no unended block even for these files.
        auto printed = BuildForm(lines, Mode(0));
        EXPECT_TRUE(printed->UnendedDesigners.isEmpty()) << "print mode reads nothing ahead";
        for (int mode : {1, 2}) {
            auto engine = BuildForm(lines, Mode(mode));
            EXPECT_EQ(Recorded(*engine), Recorded(*printed)) << mode;
            EXPECT_EQ(engine->UnendedDesigners, QStringList{"Form.frm"}) << mode;
        }
    }
    // A block that lost its End balances at the code's first End Sub: no code is left out.
    const QStringList lost{"VERSION 5.00",
                           "Begin VB.Form f",
                           "   Caption = \"Lost\"",
                           "Private Sub Form_Load()",
                           "    Show",
                           "End Sub",
                           "Sub Later()"};
    // Taken at its word, "End Sub" would close the form, and the first six lines would go, leaving
    // only "Sub Later()". All seven must print, and the file must be named just as if no End had
    // been found.
    for (int mode : {1, 2}) {
        auto engine = BuildForm(lost, Mode(mode));
        EXPECT_EQ(Texts(Rows(*engine)), lost) << mode;
        EXPECT_EQ(engine->UnendedDesigners, QStringList{"Form.frm"}) << mode;
    }
    // A text that opens no object has no block to leave out, and nothing is said.
    for (const QStringList& lines :
         {QStringList{"NOT AVAILABLE"}, QStringList{"Sub A ()", "End Sub"}, QStringList{}}) {
        // Tree mode on text without a Begin line: the rows equal the input, down to an empty list
        // giving no rows, and the file is not reported.
        auto engine = BuildForm(lines, Mode(2));
        EXPECT_EQ(Texts(Rows(*engine)), lines);
        EXPECT_TRUE(engine->UnendedDesigners.isEmpty());
    }
    // The exact wording is pinned here because the project test below builds its expected status
    // with this same function.
    EXPECT_EQ(UnendedDesignerStatus("frmBroken.frm"),
              "frmBroken.frm: the designer block never ends, so it is printed whole");
}

// There is no line after the block to start from. Tree mode still prints its one row, while
// leaving the block out gives a listing with no code rows that nevertheless has its one page.
TEST(FormDesigner, ABlockThatEndsTheFileLeavesATreeOrNothing) {
    const QStringList lines{"Begin VB.Form f", "   Caption = \"Only\"", "End"};
    EXPECT_EQ(Texts(Rows(*BuildForm(lines, Mode(2)))), QStringList{"VB.Form f \"Only\""});
    auto skipped = BuildForm(lines, Mode(1));
    EXPECT_TRUE(Rows(*skipped).empty());
    EXPECT_EQ(skipped->PageStore->PageCount(), 1);
}

TEST(FormDesigner, TheOutlinePlacesTheFileAtItsFirstRowAndItsProceduresAtTheirLines) {
    const QStringList lines = LinesOf("examples/ledger/frmMain.frm");
    // Scanning starts after the block, and the result is computed once and compared in all three
    // modes. The outline's procedure lines must therefore not shift when fewer or other rows are
    // printed before them.
    const std::vector<TSourceProc> procs = ScanLines(lines, BlockEnd(lines));
    ASSERT_GT(procs.size(), 5u);
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        auto engine = BuildForm(lines, Mode(mode));
        const auto& files = engine->Outline.Files();
        ASSERT_EQ(files.size(), 1u);
        const TRecordView first = Rows(*engine).front();
        // The file's place is that of its first drawn row, whether that is a line of the block, a
        // tree row or the first line of code.
        EXPECT_EQ(files[0].At, (TListingPlace{1, first.Y1, 1}));
        ASSERT_EQ(files[0].Procs.size(), procs.size());
        for (std::size_t i = 0; i < procs.size(); ++i)
            EXPECT_EQ(files[0].Procs[i].Line, procs[i].StartLine) << procs[i].Name.toStdString();
    }
}

namespace {

// The fixture project, analysed, everything selected.
struct PanelsProject {
    // The order of the names matters: the project test addresses the files by index, 0 for the
    // form without code, 1 for the broken one, 2 for the form with code and 3 for the module.
    TSourceMgt model;
    PanelsProject() {
        for (const char* name : {"frmPanel.frm", "frmBroken.frm", "frmCode.frm", "modMain.bas"}) {
            auto file = std::make_unique<TSourceFile>();
            file->FileName = name;
            file->Path = test::FixturePath(QStringLiteral("designer/") + name);
            model.AddFile(std::move(file));
        }
        model.Analyze(nullptr, nullptr);
        for (auto& file : model.Files)
            TSourceMgt::SetFileSelection(*file, true);
    }
};

// Begins a section of its own, so it can be put after the FormDesigner key as the extra text of
// Mode.
const QByteArray kReports = "[REPORTS]\nTOC=1\nFunctionIndex=1\n";

// The listing's page number a row is drawn on: its sheet's first page, or the next one in
// the right half of a sheet.
// `nth`: of rows of the same text, the nth. 0 when there is none.
int PageOf(TSourceCodePrint& engine, const QString& text, int nth = 1) {
    for (int sheet = 1; sheet <= engine.PageStore->PageCount(); ++sheet)
        for (const TRecordView& r : test::CodeRows(engine, sheet))
            if (r.Text == text && --nth == 0)
                return engine.Outline.Sheet(sheet).First +
                       (engine.Settings.TwoPage && r.X1 == engine.RightColumnX ? 1 : 0);
    return 0;
}

} // namespace

TEST(FormDesigner, AProjectPrintsTheTreeOfAFormWithoutCodeAndKeepsItsReportsRight) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        // Built anew for each mode, because building the listing fills in the start pages of the
        // files and procedures, and those of one mode must not be there when the next is checked.
        PanelsProject project;
        // Long enough pages to move the files apart: one page a sheet, large code.
        auto engine = test::NewEngine(Mode(mode, kReports + "[PAGELAYOUT]\nTwoPage=0\n"
                                                            "[Code]\nTSize=16\n"));
        test::RecordingSink status;
        engine->BuildSelection(&status, project.model, nullptr, TReports(&engine->Outline));
        const auto& files = project.model.Files;
        // The form without code prints as the mode says; the others as they always have.
        const QString panelFirst = mode == 0   ? "VERSION 5.00"
                                   : mode == 1 ? "Attribute VB_Name = \"frmPanel\""
                                               : "Uses: MSCOMCTL.OCX, COMDLG32.OCX, PanelParts.vbp";
        // The first row of the form depends on the mode, and its page must equal the start page
        // kept in the model and, below, the one in the outline.
        EXPECT_EQ(files[0]->StartPage, PageOf(*engine, panelFirst));
        EXPECT_EQ(engine->Outline.Files()[0].At.Page, files[0]->StartPage);
        EXPECT_EQ(PageOf(*engine, "VB.Form frmPanel \"Settings \"\"Panel\"\"\" 6360 \u00d7 4215") >
                      0,
                  mode == 2);
        EXPECT_EQ(PageOf(*engine, "Begin VB.Form frmCode ") > 0, false)
            << "a form with code prints its procedures";
        // The block that never ends prints whole, and the status says so in the other modes.
        EXPECT_GT(PageOf(*engine, "Begin VB.Form frmBroken "), 0);
        EXPECT_EQ(engine->UnendedDesigners,
                  mode == 0 ? QStringList() : QStringList{"frmBroken.frm"});
        EXPECT_EQ(status.texts.contains(UnendedDesignerStatus("frmBroken.frm")), mode != 0);
        // The contents' and the index's numbers are the pages the files and heads print on.
        for (const auto& file : files) {
            const QStringList source = LinesOf("tests/fixtures/designer/" + file->FileName);
            // StartLine is an index into the whole file, so the head's text can be taken from the
            // source and looked up among the drawn rows. This needs heads that are not wrapped and
            // whose text is not printed earlier.
            for (const TSourceProc& proc : file->Procs)
                EXPECT_EQ(proc.StartPage, PageOf(*engine, source[proc.StartLine]))
                    << proc.Name.toStdString();
        }
        // Both frmPanel and frmBroken begin with "VERSION 5.00". In print mode the panel's line
        // comes first, so the broken form's is the second; in the other modes the panel's line is
        // gone and the broken form's is the first.
        EXPECT_EQ(files[1]->StartPage, PageOf(*engine, "VERSION 5.00", mode == 0 ? 2 : 1));
        EXPECT_EQ(files[2]->StartPage, PageOf(*engine, "Private Sub cmdClose_Click()"));
        EXPECT_EQ(files[3]->StartPage, PageOf(*engine, "Public Sub Main()"));
    }
}

// With TabsToSpaces=2 the tab between a and b becomes two spaces, so a tree row taken from the
// block gets the same treatment as a line of code.
TEST(FormDesigner, ATabInACaptionIsExpandedAsInCode) {
    const QStringList lines{"Begin VB.Form f", "   Caption = \"a\tb\"", "End"};
    EXPECT_EQ(Texts(Rows(*BuildForm(lines, Mode(2, "TabsToSpaces=2\n")))),
              QStringList{"VB.Form f \"a  b\""});
}
